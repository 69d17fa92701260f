#pragma once

#include <filesystem>

#include "host/graphics/texture.h"

namespace Moonpebble::inline Backend
{

struct RawTextureInfo
{
    int Width = 0;
    int Height = 0;
    TextureFormat Format{};
};

/// A texture as a pair of files beside the image's path, from which it is rebuilt without decoding.
namespace TextureHelper
{

/// Whether there is a pair, and no mark that the plain image is to be used.
bool isExistInRawCache(const std::filesystem::path& image);
Result<> SaveRawTextureData(const Texture& texture, const std::filesystem::path& image);
Result<TexturePtr> LoadRawTextureData(const std::filesystem::path& image);
void DeleteRawTextureData(const std::filesystem::path& image);

}
}
