/*
 * Builds the address of a configuration from the environment's root, the path of its entry and the
 * query values that the entry asks for. StrapiContentSystem also stores the reply under this
 * address, so a change in any part of it leads to another stored copy.
 */
#include "server/cms/strapi_configuration.h"

#include <algorithm>

#include "app/environments/multi_environments.h"
#include "host/config/deployment.h"
#include "host/core/services.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/text/url.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Backend
{
namespace
{

const std::string& Root()
{
    const auto& deployment = Service<Deployment>();
    switch (MultiEnvironments::ApiType())
    {
    case EnvType::QA: return deployment.CmsQaRoot;
    case EnvType::PROD: return deployment.CmsProdRoot;
    default: return deployment.CmsDevRoot;
    }
}

void AppendQueryValue(std::string& url, const std::string& key, const std::string& value)
{
    // An empty value drops its key too, and the next value then gets the '?'. Only the value is
    // escaped, so a key must be fit for a query as it is.
    if (!value.empty())
        url += (Strings::Contains(url, "?") ? '&' : '?') + key + '=' + Url::Escape(value);
}

}

std::string GroupStrapiConfiguration::GetLoadUrl(StrapiConfigType typeConfig) const
{
    const auto entry = std::ranges::find(configs, typeConfig, &ConfigurationStrapiModel::TypeConfig);
    if (entry == configs.end())
        throw std::logic_error("No address is set for " + EnumName(typeConfig));

    std::string url = Root() + '/' + entry->Url;
    // For language L and country C the pop-ups end in "popups?language=L&country=C".
    if (entry->HaveLanguageParameter)
        AppendQueryValue(url, "language", EnumName(UserDataManager::Instance()->AppLanguage()));
    if (entry->HaveCountryParameter)
        AppendQueryValue(url, "country", UserDataManager::Instance()->Country());
    return url;
}

}
