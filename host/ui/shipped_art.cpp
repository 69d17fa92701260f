#include "host/ui/shipped_art.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <xxhash.h>

#include "host/core/background.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/graphics/image_codec.h"

namespace Moonpebble
{
namespace
{

constexpr char DECODED_FOLDER[] = "shipped-art";

struct ArtCache : std::map<std::string, TexturePtr, std::less<>>
{};

/// What earlier runs kept decoded, listed once: looking a file up in a folder that the workers are writing to may wait
/// a tenth of a second for the disk. What this run decodes is for the next.
struct DecodedArt
{
    DecodedArt() { List(Service<Folders>().Data() / DECODED_FOLDER); }

    void List(const Files::Path& folder)
    {
        for (const Files::Path& file : Files::FilesIn(folder))
            Kept.insert(file);
        for (const Files::Path& inner : Files::FoldersIn(folder))
            List(inner);
    }

    std::set<Files::Path> Kept;
};

/// Where the art's pixels are kept decoded, with their mipmaps. The file is named after the shipped file's content,
/// so that art that a new version ships is decoded again.
Files::Path DecodedPath(std::string_view name, const SharedBytes& file)
{
    const ByteView bytes = file.View();
    return Service<Folders>().Data() / DECODED_FOLDER /
           fmt::format("{}.{:016x}.data", name, XXH3_64bits(bytes.data(), bytes.size()));
}

Result<TexturePtr> ReadDecoded(const Files::Path& path, ByteView file)
{
    const auto size = MeasureImage(file);
    auto decoded = size && Service<DecodedArt>().Kept.contains(path) ? Files::Map(path) : Failure{"not decoded yet"};
    if (!decoded)
        return Failure{decoded.Error()};
    auto texture = Texture::FromRawBytes(size->Width, size->Height, TextureFormat::Lz4Rgba32Mipmapped, *decoded);
    // Checking has read it all, and the art of a page that is built ahead may never be drawn.
    Files::Evict(*decoded);
    return texture;
}

/// The first run draws the art from its file, and keeps it decoded for the next.
void DecodeForNextRun(Files::Path path, SharedBytes file)
{
    RunInBackground([path = std::move(path), file = std::move(file)] {
        const auto texture = Texture::Decode(file.View());
        if (const Result<> written = texture ? Files::Write(path, (*texture)->RawBytes()) : Failure{texture.Error()};
            !written)
            Log::Warning(fmt::format("Cannot keep the shipped picture {} decoded: {}", path.string(), written.Error()));
    });
}

TexturePtr Load(std::string_view name)
{
    auto file = Files::Map(Service<Folders>().Shipped() / "art" / fmt::format("{}.png", name));
    if (!file)
    {
        Log::Error(fmt::format("Cannot load the shipped picture {}: {}", name, file.Error()));
        return nullptr;
    }
    const Files::Path decodedPath = DecodedPath(name, *file);
    Result<TexturePtr> texture = ReadDecoded(decodedPath, file->View());
    if (!texture)
    {
        texture = Texture::DecodeLazily(*file);
        if (texture)
            DecodeForNextRun(decodedPath, *file);
    }
    if (!texture)
    {
        Log::Error(fmt::format("Cannot load the shipped picture {}: {}", name, texture.Error()));
        return nullptr;
    }
    (*texture)->SetName(std::string(name));
    return *texture;
}

}

SpritePtr ShippedArt(std::string_view name, Insets border)
{
    auto& cache = Service<ArtCache>();
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.emplace(name, Load(name)).first;
    return Sprite::Create(found->second, border);
}

}
