/*
 * Builds server addresses from one shared settings record. Construct swaps the record in and the
 * getters read it on each call, so a later change to that record shows in the next address.
 */
#include "app/environments/multi_environments.h"

#include <fmt/format.h>

#include "host/config/deployment.h"
#include "host/core/services.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/text/url.h"
#include "server/user/product_id.h"

namespace Moonpebble::inline AppLayer::MultiEnvironments
{

namespace
{

constexpr char kDefaultApiUrl[] = "https://{0}.{1}/appuser/";

// Starts with a default record, so Settings has something to read before Construct is called.
struct Chosen
{
    std::shared_ptr<const AppSettingsData> _settings = std::make_shared<AppSettingsData>();
};

const AppSettingsData& Settings()
{
    return *Service<Chosen>()._settings;
}

}

void Construct(std::shared_ptr<const AppSettingsData> settings)
{
    Service<Chosen>()._settings = std::move(settings);
}

EnvType ApiType()
{
    return Settings().ApiType;
}

EnvType CdnType()
{
    return Settings().CdnType;
}

std::string GetApiUrl()
{
    return fmt::format(kDefaultApiUrl, Strings::ToLower(EnumName(ApiType())), Service<Deployment>().ApiDomain);
}

std::string GetRootUrl()
{
    if (!IsDefined(CdnType()))
        return {};
    // The content server's label for QA differs from the account server's: QA gives stage here but
    // qa in GetApiUrl.
    const std::string label = CdnType() == EnvType::QA ? "stage" : Strings::ToLower(EnumName(CdnType()));
    return fmt::format("https://{}.{}/{}/", label, Service<Deployment>().ContentDomain,
                       Url::EscapeSegment(Settings().ContentVersion()));
}

std::string GetCDNUrl()
{
    // Without a root the result stays empty instead of becoming a lone product id.
    const std::string root = GetRootUrl();
    return root.empty() ? root : root + Url::EscapeSegment(ProductId::Full());
}

}
