#pragma once

#include "host/audio/audio_clip.h"

namespace Moonpebble
{

struct OggInfo
{
    SoundFormat Format;
    std::size_t Frames = 0;
};

/// Checks that the file is whole and that its beginning decodes.
Result<OggInfo> InspectOgg(const std::shared_ptr<const Bytes>& file);

/// A file that turns out to be damaged further on is silent from there.
AudioClip::Reader ReadOgg(std::shared_ptr<const Bytes> file, OggInfo info, std::size_t firstFrame);

}
