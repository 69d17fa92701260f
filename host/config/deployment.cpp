/*
 * Reads the server addresses from JSON and checks that the required ones are there. Loading a file
 * goes through the same parsing, then puts the file's name in front of a parse error and resolves
 * `CaFile`.
 */
#include "host/config/deployment.h"

#include "host/files/files.h"
#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(Deployment, (ApiDomain, "apiDomain"), (ContentDomain, "contentDomain"), (CmsProdRoot, "cmsProdRoot"),
            (CmsQaRoot, "cmsQaRoot"), (CmsDevRoot, "cmsDevRoot"), (SpeechOrigin, "speechOrigin"),
            (AnalyticsCollectUrl, "analyticsCollectUrl"), (AnalyticsEngageUrl, "analyticsEngageUrl"),
            (AttributionUrl, "attributionUrl"), (SignInUrl, "signInUrl"), (CaFile, "caFile"))

Result<Deployment> Deployment::Parse(std::string_view json)
{
    auto deployment = Json::Read<Deployment>(json, Json::Mapping::Attributes);
    if (deployment && (deployment->ApiDomain.empty() || deployment->ContentDomain.empty()))
        return Failure{"\"apiDomain\" and \"contentDomain\" are required"};
    return deployment;
}

Result<Deployment> Deployment::Load(const std::filesystem::path& file)
{
    const auto text = Files::ReadText(file);
    if (!text)
        return Failure{text.Error()};
    auto deployment = Parse(*text);
    if (!deployment)
        return Failure{file.string() + ": " + deployment.Error()};
    // Joining keeps an absolute path as it is. An empty one is skipped, because joining would turn
    // it into the folder itself.
    if (!deployment->CaFile.empty())
        deployment->CaFile = file.parent_path() / deployment->CaFile;
    return deployment;
}

bool Deployment::IsLocal() const
{
    // The port is cut off and a dot put in front, so `localhost:8080` and `api.localhost` match
    // but `notlocalhost` does not.
    const std::string host = '.' + ApiDomain.substr(0, ApiDomain.find(':'));
    return host.ends_with(".localhost");
}

}
