#pragma once

#include <filesystem>
#include <memory>

#include "host/core/result.h"
#include "host/media/byte_source.h"
#include "host/video/video_info.h"

namespace Moonpebble
{

/// The bytes of a video. The defaults describe a source that has them all; one that is still downloading makes
/// `Size` and `Read` wait. Everything else is for the main thread and never waits.
class VideoSource : public ByteSource
{
public:
    /// Once a frame. A failure is final.
    virtual Result<> Update() { return {}; }
    virtual bool IsComplete() const { return true; }
    /// A reader is waiting for bytes.
    virtual bool IsStarved() const { return false; }
    /// What can be read without waiting, around the place last read.
    virtual VideoRange Buffered() const { return {0, 1}; }
    /// Makes every wait, present and future, end in failure.
    virtual void Abort() {}
};

Result<std::shared_ptr<VideoSource>> OpenVideoFile(const std::filesystem::path& path);

/// Downloads in ranges through the host's HTTP client, first the part that the reader needs next.
std::shared_ptr<VideoSource> OpenVideoStream(std::string url);

}
