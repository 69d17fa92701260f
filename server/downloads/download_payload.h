#pragma once

#include <filesystem>
#include <string>

#include "host/audio/audio_clip.h"
#include "host/core/result.h"
#include "host/graphics/texture.h"

namespace Moonpebble::inline Backend
{

/// The kind of a queued file. A picture is asked for either alone or for one slot of a list.
enum class DownloadType
{
    JSON,
    TEXTURE,
    TEXTURE2,
    AUDIO,
    VIDEO,
};

constexpr bool IsTexture(DownloadType type)
{
    return type == DownloadType::TEXTURE || type == DownloadType::TEXTURE2;
}

/// A file made ready for use. Only the member of its type is set.
struct DownloadPayload
{
    std::string Text;
    TexturePtr Texture;
    AudioClipPtr Clip;
    std::filesystem::path VideoFile;
};

/// Fails on a medium that is cut off or is none. A video is only checked. Any thread may call it.
Result<DownloadPayload> DecodePayload(DownloadType type, const std::string& name, const std::string& body);

/// Whether an MP4 file is there and none of it is missing; reads only a few bytes.
bool IsWholeVideo(const std::filesystem::path& file);

}
