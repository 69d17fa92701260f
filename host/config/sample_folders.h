#pragma once

#include <filesystem>

/// Where `python3 -m samples` puts its work in the checkout that this program was built from.
namespace Moonpebble::SampleFolders
{

std::filesystem::path Shipped();
/// The tree that the stand-in serves.
std::filesystem::path Content();

}
