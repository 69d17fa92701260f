/*
 * Picks the page template for a template type, asking the family predicates first and an exact
 * switch after them. A type that neither knows is reported and yields an empty template.
 */
#include "app/pages/template_catalog.h"

#include "app/launch/app_manager.h"

namespace Moonpebble::inline AppLayer
{

Template<Page> TemplateCatalog::GetPage(int templateID, Model::TemplateType templateType) const
{
    // The first predicate that matches wins, and a type claimed by a family does not reach the
    // switch, even if a case were added for it.
    if (Model::IsFranchisePage(templateType))
        return _franchisePageGeneric;
    if (Model::IsMemoryGamePage(templateType))
        return _memoryGamePage;
    if (Model::IsPracticeGamePage(templateType))
        return _practiceGamePage;
    if (Model::IsWheelGamePage(templateType))
        return _wheelGamePage;

    switch (templateType)
    {
        using enum Model::TemplateType;
    case HOME_PAGE:
    case HOME_PAGE_SINGLE: return _homePage;
    case VIDEO_PAGE: return _videoPage;
    case PARENT_ZONE_MENU_PAGE: return _parentZoneMenuPage;
    case PARENT_ZONE_GRID6_PAGE: return _parentZoneGridSixPage;
    case PARENT_ZONE_GRID4_PAGE: return _parentZoneGridFourPage;
    case PARENT_ZONE_SINGLE_IMAGE_PAGE: return _parentZoneSingleImagePage;
    case COMING_SOON_PAGE: return _comingSoonPage;
    case LEGAL: return _legalPage;
    case AGE_OPT_IN_PAGE: return _ageOptInPage;
    case LOG_IN_REGULAR_PAGE: return _logInRegularPage;
    case LOG_IN_ALTERNATIVE_PAGE: return _logInAlternativePage;
    case SIGN_UP_PAGE: return _signUpPage;
    case FORGOT_PASSWORD_PAGE: return _forgotPasswordPage;
    case SETTINGS_PAGE: return _settingsPage;
    case USER_TYPE_SELECTOR_PAGE: return _userTypeSelectorPage;
    // The message uses the raw number because ViewManager passes NONE for an id that names no
    // type, and only `templateID` still tells which id it was.
    default: AppManager::Instance()->OnError(fmt::format("There is no template with ID {0}", templateID)); return {};
    }
}

}
