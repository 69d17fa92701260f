/*
 * Ties a freshly named folder on disk to an object's lifetime.
 */
#include "tests/support/temporary_folder.h"

#include "host/device/guid.h"

namespace Moonpebble
{

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / ("moonpebble-" + NewGuid()))
{
    std::filesystem::create_directory(_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // Without this argument, a failed removal would throw inside the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
