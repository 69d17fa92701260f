/*
 * Joins fixed subfolder names to a samples root set when the program is compiled.
 */
#include "host/config/sample_folders.h"

namespace Moonpebble
{

std::filesystem::path SampleFolders::Shipped()
{
    return MOONPEBBLE_SAMPLES "/shipped";
}

std::filesystem::path SampleFolders::Content()
{
    return MOONPEBBLE_SAMPLES "/content";
}

}
