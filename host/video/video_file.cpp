/*
 * Serves a video from a file on disk, with the size taken once, before the file is opened. All
 * bytes are at hand, so the source's defaults for progress and starvation apply unchanged.
 */
#include "host/video/random_access_file.h"
#include "host/video/video_source.h"

namespace Moonpebble
{
namespace
{

class VideoFile final : public VideoSource
{
public:
    VideoFile(RandomAccessFile file, std::uint64_t size) : _file(std::move(file)), _size(size) {}

    std::uint64_t Size() override { return _size; }
    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override
    {
        return _file.Read(offset, buffer);
    }

private:
    RandomAccessFile _file;
    std::uint64_t _size;
};

}

Result<std::shared_ptr<VideoSource>> OpenVideoFile(const std::filesystem::path& path)
{
    // Only a regular file has a size, so opening cannot wait on a pipe or a device.
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    // An error from the size query yields a null handle, so both kinds of failure meet in the
    // check below.
    RandomAccessFile file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file.IsOpen())
        return Failure{"Cannot open " + path.string()};
    return std::shared_ptr<VideoSource>(std::make_shared<VideoFile>(std::move(file), size));
}

}
