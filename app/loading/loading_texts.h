#pragma once

#include <stdexcept>
#include <vector>

#include "server/model.h"

namespace Moonpebble::inline AppLayer
{

struct LoadingDescriptionsData
{
    Model::Language _language = Model::Language::UNKNOWN;
    std::vector<std::string> _descriptions;

    Model::Language GetLanguage() const { return _language; }
    const std::vector<std::string>& GetDescriptions() const { return _descriptions; }
};

class LoadingConfigurationException : public std::runtime_error
{
public:
    explicit LoadingConfigurationException(const std::string& language)
        : std::runtime_error("Configuration does not have coincidences with languages. Need add " + language +
                             " to configurations.")
    {}
};

/// The loading screen's lines. They ship with the app, since they are needed before any content.
struct ConfigurationLoadingData
{
    std::vector<LoadingDescriptionsData> _loadingScreensData;
    LoadingDescriptionsData _loadingDefaultData;

    static ConfigurationLoadingData Shipped();

    /// The default lines, with an error in the log, for a language that has none.
    const std::vector<std::string>& GetDescriptions(Model::Language language) const;
    /// In the app's language, ready for a label.
    std::string Line(std::size_t index) const;
};

}
