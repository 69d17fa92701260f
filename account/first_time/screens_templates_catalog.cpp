/*
 * Looks up a screen's template by its type in a plain list.
 */
#include "account/first_time/screens_templates_catalog.h"

#include "app/log/qv_debug.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline Pages
{

Template<BaseScreenView> ScreensTemplatesCatalog::GetTemplate(ScreenType screenType) const
{
    // The search goes from the front, so the first of two entries for one type is used.
    if (const auto found = std::ranges::find(Screens, screenType, &CatalogInfo::Screen); found != Screens.end())
        return found->Asset;
    QvDebug::LogError("Cannot find screen for " + EnumName(screenType));
    return {};
}

}
