#pragma once

#include "account/first_time/base_screen_view.h"

namespace Moonpebble::inline Pages
{

struct ScreensTemplatesCatalog
{
    struct CatalogInfo
    {
        ScreenType Screen;
        Template<BaseScreenView> Asset;
    };

    std::vector<CatalogInfo> Screens;

    /// Empty, with an error in the log, for a screen that has none.
    Template<BaseScreenView> GetTemplate(ScreenType screenType) const;
};

}
