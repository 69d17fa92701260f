/*
 * Settles the app's folders under one home and clears leftovers of interrupted writes on
 * construction, so it must be built before anything writes there.
 */
#include "host/files/folders.h"

#include <cstdlib>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/files/files.h"

namespace Moonpebble
{

namespace fs = std::filesystem;

// The settings folder lies beside the data folder, not in it, so clearing the data leaves it
// alone. An empty shipped path stays empty, and MayRead then admits nothing through it.
Folders::Folders(const fs::path& home, const fs::path& shipped)
    : _data(fs::absolute(home / "moonpebble").lexically_normal()),
      _shipped(shipped.empty() ? shipped : fs::absolute(shipped).lexically_normal()),
      _settings(_data.parent_path() / "moonpebble-settings")
{
    if (const auto created = Files::CreateFolder(_data); !created)
        Log::Error(created.Error());
    for (const fs::path& folder : {_data, _settings})
        if (const int removed = Files::RemoveInterruptedWrites(folder); removed > 0)
            Log::Info(
                fmt::format("Removed {} unfinished files of writes that were cut off in {}", removed, folder.string()));
}

fs::path Folders::DefaultHome()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

bool Folders::MayRead(const fs::path& file) const
{
    return Files::IsInside(file, _data) || Files::IsInside(file, _shipped);
}

}
