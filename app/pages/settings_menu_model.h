#pragma once

#include "app/pages/page.h"
#include "host/core/services.h"

namespace Moonpebble::inline AppLayer
{

/// Knows the settings page once it has been opened.
class SettingsMenuModel
{
public:
    static SettingsMenuModel& Instance() { return Service<SettingsMenuModel>(); }

    Ref<AppLayer::Page> Page;
    /// The side menu has finished opening, and has not finished closing.
    bool IsOpened = false;

    bool IsSettingPageOpened() const { return Page && Page->IsPageShown; }

    void AddMenuOutPageId(const std::string& pageId)
    {
        if (std::ranges::count(_menuOutPageList, pageId) == 0)
            _menuOutPageList.push_back(pageId);
    }

    const std::vector<std::string>& GetOutPageList() const { return _menuOutPageList; }

private:
    std::vector<std::string> _menuOutPageList;
};

}
