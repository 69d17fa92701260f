#include "standin/content/content_servers.h"

#include <fmt/format.h>

#include "host/files/files.h"
#include "host/text/strings.h"
#include "standin/account/accounts.h"

namespace Moonpebble::StandIn
{
namespace
{

const std::map<std::string, std::string> MEDIA_TYPES{{".json", "application/json"},
                                                     {".png", "image/png"},
                                                     {".jpg", "image/jpeg"},
                                                     {".ogg", "audio/ogg"},
                                                     {".mp4", "video/mp4"}};

std::optional<Files::Path> FindFile(const Files::Path& root, const std::vector<std::string>& segments)
{
    if (!std::ranges::all_of(segments, Files::IsSafeName))
        return std::nullopt;
    const Files::Path file = root / Strings::Join(segments, "/");
    return Files::Exists(file) && Files::IsInside(file, root) ? std::optional(file) : std::nullopt;
}

/// Narrows the reply to the range asked for. One that is not a single range of bytes is ignored, as HTTP allows.
void ApplyRange(const std::string& header, Response& response)
{
    constexpr std::string_view UNIT = "bytes=";
    if (!header.starts_with(UNIT))
        return;
    const std::vector<std::string> ends = Strings::Split(header.substr(UNIT.size()), '-');
    if (ends.size() != 2)
        return;
    const auto from = Strings::ToInteger(ends[0]);
    const auto to = Strings::ToInteger(ends[1]);
    if ((!from && !to) || (!from && !ends[0].empty()) || (!to && !ends[1].empty()))
        return;

    const auto size = static_cast<std::int64_t>(response.File->Length);
    const std::int64_t first = from ? *from : std::max<std::int64_t>(size - *to, 0);
    const std::int64_t last = from && to ? std::min(*to, size - 1) : size - 1;
    if (first > last)
    {
        response = {416, {{"Content-Range", fmt::format("bytes */{}", size)}}};
        return;
    }
    response.Status = 206;
    response.Headers.emplace_back("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
    response.File->Offset = first;
    response.File->Length = last - first + 1;
}

}

std::optional<Response> ServeMedia(const Files::Path& root, const Call& call)
{
    if (call.Asked.Method != "GET" && call.Asked.Method != "HEAD")
        return std::nullopt;
    std::vector<std::string> path = call.Path;
    // An app whose launch request has failed knows no version.
    if (path.size() > 1 && path[0].empty())
        path.erase(path.begin());
    if (!path.empty() && Files::IsSafeName(path[0]) && !std::filesystem::is_directory(root / path[0]))
        path.insert(path.begin(), CONTENT_VERSION);
    std::optional<Files::Path> file = FindFile(root, path);
    if (!file && path.size() > 2 && Files::IsSafeName(path[1]))
    {
        path[1] = "shared";
        file = FindFile(root, path);
    }
    if (!file)
        return std::nullopt;

    const std::uint64_t size = std::filesystem::file_size(*file);
    const auto written = static_cast<std::uint64_t>(std::filesystem::last_write_time(*file).time_since_epoch().count());
    const auto type = MEDIA_TYPES.find(file->extension().string());
    Response response{
        .Headers = {{"Content-Type", type != MEDIA_TYPES.end() ? type->second : "application/octet-stream"},
                    {"ETag", fmt::format("\"{:x}-{:x}\"", size, written)},
                    {"Accept-Ranges", "bytes"}}};
    if (call.Asked.Method == "HEAD")
    {
        response.Headers.emplace_back("Content-Length", std::to_string(size));
        return response;
    }
    response.File = FileSlice{*file, 0, size};
    ApplyRange(call.Header("Range"), response);
    return response;
}

std::optional<Response> ServeConfiguration(const Files::Path& root, const std::string& cdnOrigin, const Call& call,
                                           const std::function<int()>& nextTurn)
{
    if (call.Asked.Method != "GET" || call.Path.empty())
        return std::nullopt;
    for (const std::string& language : {call.Parameter("language"), std::string("UNKNOWN")})
    {
        std::vector<std::string> segments = call.Path;
        segments.insert(segments.begin(), language);
        const std::string name = segments.back();
        std::vector<Files::Path> versions;
        for (int version = 1;; ++version)
        {
            segments.back() = version == 1 ? name + ".json" : fmt::format("{}.{}.json", name, version);
            const std::optional<Files::Path> file = FindFile(root, segments);
            if (!file)
                break;
            versions.push_back(*file);
        }
        if (versions.empty())
            continue;
        const Files::Path& version = versions[static_cast<std::size_t>(nextTurn()) % versions.size()];
        return Response{.Headers = {{"Content-Type", "application/json"}},
                        .Body = Strings::Replace(*Files::ReadText(version), "{{cdn}}", cdnOrigin)};
    }
    return std::nullopt;
}

}
