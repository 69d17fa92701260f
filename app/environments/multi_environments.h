#pragma once

#include <memory>
#include <string>

#include "app/environments/app_settings_data.h"

namespace Moonpebble::inline AppLayer
{

/// Turns the chosen environments and the content version into addresses, anew on every call.
namespace MultiEnvironments
{

/// Until this is called both environments are QA.
void Construct(std::shared_ptr<const AppSettingsData> settings);

EnvType ApiType();
EnvType CdnType();

/// "https://prod.DOMAIN/appuser/".
std::string GetApiUrl();
/// "https://prod.DOMAIN/CONTENT-VERSION/"; empty for an environment without a name.
std::string GetRootUrl();
/// The root followed by the full product id.
std::string GetCDNUrl();

}

}
