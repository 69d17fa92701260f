#pragma once

#include "standin/call.h"

/// The two servers of the content tree; docs/deployment.md shows its layout.
namespace Moonpebble::StandIn
{

std::optional<Response> ServeMedia(const std::filesystem::path& root, const Call& call);
std::optional<Response> ServeConfiguration(const std::filesystem::path& root, const std::string& cdnOrigin,
                                           const Call& call);

}
