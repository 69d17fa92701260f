#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Moonpebble::inline Backend
{

BOOST_DEFINE_ENUM_CLASS(StrapiConfigType, None, CollectionsConfig, PopupsConfig, StickerBookConfig, FTUEConfig)

struct ConfigurationStrapiModel
{
    StrapiConfigType TypeConfig{};
    /// Below the server's root.
    std::string Url;
    bool HaveLanguageParameter = false;
    bool HaveCountryParameter = false;
};

/// Where the configurations are. The servers' roots come from the deployment.
struct GroupStrapiConfiguration
{
    std::vector<ConfigurationStrapiModel> configs{
        {.TypeConfig = StrapiConfigType::CollectionsConfig, .Url = "collections", .HaveLanguageParameter = true},
        {.TypeConfig = StrapiConfigType::StickerBookConfig, .Url = "sticker-book", .HaveLanguageParameter = true},
        {.TypeConfig = StrapiConfigType::PopupsConfig,
         .Url = "popups",
         .HaveLanguageParameter = true,
         .HaveCountryParameter = true},
        {.TypeConfig = StrapiConfigType::FTUEConfig, .Url = "ftue", .HaveLanguageParameter = true},
    };

    /// For the present environment, language and country. Throws for a type without an entry.
    std::string GetLoadUrl(StrapiConfigType typeConfig) const;
};

}
