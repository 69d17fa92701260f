#include "server/downloads/download_payload.h"

#include <fstream>

namespace Moonpebble::inline Backend
{
namespace
{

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
        const std::string header = read(offset, LONG_HEADER);
        if (header.size() < HEADER)
            return false;
        std::uint64_t size = BigEndian(header.substr(0, 4));
        if (size == 0)
            size = fileSize - offset;
        else if (size == 1)
            size = BigEndian(header.substr(HEADER));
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
        if (const auto texture = Texture::Decode(AsBytes(body)))
        {
            (*texture)->SetName(name);
            return DownloadPayload{.Texture = *texture};
        }
        break;
    case DownloadType::AUDIO:
        if (const auto clip = AudioClip::FromOgg(name, ToBytes(body)))
            return DownloadPayload{.Clip = *clip};
        break;
    case DownloadType::VIDEO:
        if (HasWholeBoxes(body.size(),
                          [&](std::size_t offset, std::size_t count) { return body.substr(offset, count); }))
            return DownloadPayload{};
        break;
    }
    return Failure{name + " does not decode"};
}

bool IsWholeVideo(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    return stream && HasWholeBoxes(stream.tellg(), [&](std::streamoff offset, std::streamsize count) {
               std::string bytes(count, '\0');
               stream.clear();
               bytes.resize(stream.seekg(offset).read(bytes.data(), count).gcount());
               return bytes;
           });
}

}
