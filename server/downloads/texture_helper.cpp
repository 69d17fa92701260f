/*
 * Stores a texture as raw bytes with a small JSON info file next to the image, and later maps the
 * bytes to rebuild it. A third file beside them, the ignore mark, outranks the pair: while it
 * exists, the pair is reported as absent.
 */
#include "server/downloads/texture_helper.h"

#include <tuple>

#include "host/files/files.h"
#include "host/json/json.h"

namespace Moonpebble::inline Backend::TextureHelper
{
namespace
{

constexpr char INFO_EXT[] = ".raw";
constexpr char DATA_EXT[] = ".data";
constexpr char IGNORE_EXT[] = ".ignore";

Files::Path Beside(Files::Path image, const char* extension)
{
    return image += extension;
}

}

bool isExistInRawCache(const Files::Path& image)
{
    return !Files::Exists(Beside(image, IGNORE_EXT)) && Files::Exists(Beside(image, INFO_EXT));
}

Result<> SaveRawTextureData(const Texture& texture, const Files::Path& image)
{
    // The info file is what makes a pair count, so it comes last.
    if (auto written = Files::Write(Beside(image, DATA_EXT), texture.RawBytes()); !written)
        return written;
    const RawTextureInfo info{texture.Width(), texture.Height(), texture.Format()};
    if (auto written = Files::WriteText(Beside(image, INFO_EXT), Json::Write(info)); !written)
        return written;
    // A complete new pair lifts the mark. The outcome of this deletion is the outcome of the save.
    return Files::Delete(Beside(image, IGNORE_EXT));
}

Result<TexturePtr> LoadRawTextureData(const Files::Path& image)
{
    const auto info = Json::Read<RawTextureInfo>(Files::ReadText(Beside(image, INFO_EXT)).ValueOr(""));
    if (!info)
        return Failure{info.Error()};
    const auto data = Files::Map(Beside(image, DATA_EXT));
    if (!data)
        return Failure{data.Error()};
    auto texture = Texture::FromRawBytes(info->Width, info->Height, info->Format, *data);
    // Checking has read it all, and the pictures of a page that is built ahead may never be drawn.
    Files::Evict(*data);
    return texture;
}

void DeleteRawTextureData(const Files::Path& image)
{
    // The info file goes first, so that a deletion broken off halfway leaves nothing that counts
    // as a pair. The ignore mark stays.
    for (const char* extension : {INFO_EXT, DATA_EXT})
        std::ignore = Files::Delete(Beside(image, extension));
}

}
