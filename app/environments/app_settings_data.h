#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <boost/describe/enum.hpp>

#include "framework/observable_base.h"

namespace Moonpebble::inline AppLayer
{

BOOST_DEFINE_ENUM_CLASS(EnvType, QA, DEV, PROD)

/// The choice of servers. Only the two environments are saved.
struct AppSettingsData : ObservableBase
{
    EnvType ApiType = EnvType::QA;
    EnvType CdnType = EnvType::QA;
    std::string ContentVersionFromServer;
    std::string ContentVersionFromDevPanel;

    const std::string& ContentVersion() const
    {
        return ContentVersionFromDevPanel.empty() ? ContentVersionFromServer : ContentVersionFromDevPanel;
    }

    static std::filesystem::path SettingPath();
    /// A new record when the file is missing or damaged.
    static std::shared_ptr<AppSettingsData> Load();
    void Save() const;
};

}
