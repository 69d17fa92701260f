#pragma once

#include <functional>

#include "standin/call.h"

/// The two servers of the content tree; docs/deployment.md shows its layout.
namespace Moonpebble::StandIn
{

std::optional<Response> ServeMedia(const std::filesystem::path& root, const Call& call);
/// A configuration that the tree holds in several versions, NAME.json, NAME.2.json and on, is served one version a
/// turn, as a content-management server does that varies a record: the parental gate's question, say. `nextTurn` is
/// asked only when there is such a configuration.
std::optional<Response> ServeConfiguration(const std::filesystem::path& root, const std::string& cdnOrigin,
                                           const Call& call, const std::function<int()>& nextTurn);

}
