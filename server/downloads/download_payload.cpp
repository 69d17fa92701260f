/*
 * Turns the bytes of a queued file into something the app can use, or into a failure that says why
 * not. DecodePayload picks the check by the kind of file and hands on the decoder's own error for
 * pictures and sounds. Both video checks share HasWholeBoxes, which takes a reader instead of
 * bytes, so that it can walk a body in memory as well as a file on disk.
 */
#include "server/downloads/download_payload.h"

#include <fstream>

#include "host/graphics/image_codec.h"
#include "server/downloads/download_locations.h"

namespace Moonpebble::inline Backend
{
namespace
{

constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

// The bytes 00 00 01 08 give 264. No bytes give 0, which the box check then turns down as too
// small.
std::uint64_t BigEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

/// An MP4 file is a row of boxes, each led by its size and name. They must fill the file and include the index.
template <class Read>
bool HasWholeBoxes(std::uint64_t fileSize, Read read)
{
    constexpr std::size_t HEADER = 8;
    constexpr std::size_t LONG_HEADER = 16;

    bool hasIndex = false;
    for (std::uint64_t offset = 0; offset < fileSize;)
    {
        // Near the end fewer than 16 bytes may come back, which is enough for a box with a short
        // header.
        const std::string header = read(offset, LONG_HEADER);
        if (header.size() < HEADER)
            return false;
        std::uint64_t size = BigEndian(header.substr(0, 4));
        // Size 0 means that the box runs to the end of the file, size 1 that the real size is in
        // the eight bytes after the name.
        if (size == 0)
            size = fileSize - offset;
        else if (size == 1)
            size = BigEndian(header.substr(HEADER));
        // Comparing with what is left, rather than adding to the offset, keeps a huge 64-bit size
        // from wrapping round. The lower bound makes every round advance, so the loop ends.
        if (size < HEADER || size > fileSize - offset)
            return false;
        hasIndex |= header.substr(4, 4) == "moov";
        offset += size;
    }
    return hasIndex;
}

}

Result<DownloadPayload> DecodePayload(DownloadType type, const std::string& name, const std::string& body)
{
    switch (type)
    {
    case DownloadType::JSON: return DownloadPayload{.Text = body};
    case DownloadType::TEXTURE:
    case DownloadType::TEXTURE2:
    {
        // A name that promises one kind of picture and bytes of another are told apart from a damaged picture.
        if (const bool isPng = IsPng(AsBytes(body)); name.ends_with(PNG_TYPE_EXT) && !isPng)
            return Failure{"not a PNG"};
        else if (name.ends_with(JPG_TYPE_EXT) && !isPng && !body.starts_with(JPEG_SIGNATURE))
            return Failure{"not a JPEG"};
        auto texture = Texture::Decode(AsBytes(body));
        if (!texture)
            return Failure{texture.Error()};
        (*texture)->SetName(name);
        return DownloadPayload{.Texture = *texture};
    }
    case DownloadType::AUDIO:
    {
        auto clip = AudioClip::FromOgg(name, ToBytes(body));
        if (!clip)
            return Failure{clip.Error()};
        return DownloadPayload{.Clip = *clip};
    }
    case DownloadType::VIDEO:
        if (HasWholeBoxes(body.size(),
                          [&](std::size_t offset, std::size_t count) { return body.substr(offset, count); }))
            return DownloadPayload{};
        return Failure{"the video is cut off or is no MP4 file"};
    }
    return Failure{"unknown kind of file"};
}

bool IsWholeVideo(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the file's size.
    return stream && HasWholeBoxes(stream.tellg(), [&](std::streamoff offset, std::streamsize count) {
               std::string bytes(count, '\0');
               // A short read leaves the stream failed, and a failed stream does not seek.
               stream.clear();
               bytes.resize(stream.seekg(offset).read(bytes.data(), count).gcount());
               return bytes;
           });
}

}
