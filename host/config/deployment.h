#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/core/result.h"

namespace Moonpebble
{

/// Where the servers are: `Service<Deployment>()`, assigned at start. See docs/deployment.md.
struct Deployment
{
    std::string ApiDomain;
    std::string ContentDomain;
    std::string CmsProdRoot;
    std::string CmsQaRoot;
    std::string CmsDevRoot;
    std::string SpeechOrigin;
    std::string AnalyticsCollectUrl;
    std::string AnalyticsEngageUrl;
    std::string AttributionUrl;
    std::string SignInUrl;
    std::string CaFile;

    /// Fails when the text is not a deployment, or names no account or content server.
    static Result<Deployment> Parse(std::string_view json);
    /// A relative `caFile` is taken from the file's folder.
    static Result<Deployment> Load(const std::filesystem::path& file);

    /// Whether the account server runs on this very machine.
    bool IsLocal() const;
};

}
