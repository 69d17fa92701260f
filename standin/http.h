#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Moonpebble::StandIn
{

using HeaderList = std::vector<std::pair<std::string, std::string>>;

/// Empty when there is no such header. Names compare without regard to case.
std::string FindHeader(const HeaderList& headers, std::string_view name);

struct Request
{
    std::string Method = "GET";
    /// Whole and still percent-encoded: the host name chooses the server.
    std::string Url;
    HeaderList Headers;
    std::string Body;
};

struct FileSlice
{
    std::filesystem::path Path;
    std::uint64_t Offset = 0;
    std::uint64_t Length = 0;

    /// Shorter than `Length` when the file has shrunk or gone.
    std::string Read() const;
};

struct Response
{
    int Status = 200;
    HeaderList Headers;
    std::string Body;
    /// Takes the place of `Body` in a reply of `Servers::HandleStreaming`.
    std::optional<FileSlice> File;
    /// An injected fault: the client is to get no answer at all.
    bool Hangs = false;
};

}
