#pragma once

#include <filesystem>
#include <string>

#include "host/audio/audio_clip.h"
#include "host/core/result.h"
#include "host/graphics/texture.h"

namespace Moonpebble::inline Backend
{

enum class DownloadType
{
    JSON,
    TEXTURE,
    AUDIO,
    VIDEO,
};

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
