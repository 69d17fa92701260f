#pragma once

#include "app/pages/page.h"
#include "host/core/services.h"

namespace Moonpebble::inline AppLayer
{

/// Knows the settings page once it has been opened.
struct SettingsMenuModel
{
    static SettingsMenuModel& Instance() { return Service<SettingsMenuModel>(); }

    Ref<AppLayer::Page> Page;

    bool IsSettingPageOpened() const { return Page && Page->IsPageShown; }
};

}
