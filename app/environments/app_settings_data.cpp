/*
 * Loads and saves the environment choice as JSON in the data folder.
 */
#include "app/environments/app_settings_data.h"

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/json/mapping.h"

namespace Moonpebble
{

// Only the fields listed here are stored, so both content versions are empty after a load.
JSON_RECORD(AppSettingsData, ApiType, CdnType)

std::filesystem::path AppSettingsData::SettingPath()
{
    return Service<Folders>().Data() / "url.json";
}

std::shared_ptr<AppSettingsData> AppSettingsData::Load()
{
    // A failed read becomes empty text, which gives no record, so both environments fall back to
    // QA.
    const std::string text = Files::ReadText(SettingPath()).ValueOr("");
    return std::make_shared<AppSettingsData>(Json::Read<AppSettingsData>(text).ValueOr({}));
}

void AppSettingsData::Save() const
{
    if (const auto saved = Files::WriteText(SettingPath(), Json::Write(*this)); !saved)
        Log::Error(saved.Error());
}

}
