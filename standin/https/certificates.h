#pragma once

#include <filesystem>

namespace Moonpebble::StandIn
{

/// PEM files.
struct Certificates
{
    /// Makes them in `folder` unless they are there; throws when that fails. The authority's own key is never stored,
    /// so it can sign nothing else.
    static Certificates In(const std::filesystem::path& folder);

    std::filesystem::path Authority;
    std::filesystem::path Server;
    std::filesystem::path ServerKey;
};

}
