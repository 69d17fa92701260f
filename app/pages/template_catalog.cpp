#include "app/pages/template_catalog.h"

#include "app/launch/app_manager.h"

namespace Moonpebble::inline AppLayer
{

Template<Page> TemplateCatalog::GetPage(int templateID, Model::TemplateType templateType) const
{
    if (Model::IsFranchisePage(templateType))
        return FranchisePageGeneric;
    if (Model::IsMemoryGamePage(templateType))
        return MemoryGamePage;
    if (Model::IsPracticeGamePage(templateType))
        return PracticeGamePage;
    if (Model::IsWheelGamePage(templateType))
        return WheelGamePage;

    switch (templateType)
    {
        using enum Model::TemplateType;
    case HOME_PAGE:
    case HOME_PAGE_SINGLE: return HomePage;
    case VIDEO_PAGE: return VideoPage;
    case PARENT_ZONE_MENU_PAGE: return ParentZoneMenuPage;
    case PARENT_ZONE_GRID6_PAGE: return ParentZoneGridSixPage;
    case PARENT_ZONE_GRID4_PAGE: return ParentZoneGridFourPage;
    case PARENT_ZONE_SINGLE_IMAGE_PAGE: return ParentZoneSingleImagePage;
    case COMING_SOON_PAGE: return ComingSoonPage;
    case LEGAL: return LegalPage;
    case AGE_OPT_IN_PAGE: return AgeOptInPage;
    case LOG_IN_REGULAR_PAGE: return LogInRegularPage;
    case LOG_IN_ALTERNATIVE_PAGE: return LogInAlternativePage;
    case SIGN_UP_PAGE: return SignUpPage;
    case FORGOT_PASSWORD_PAGE: return ForgotPasswordPage;
    case SETTINGS_PAGE: return SettingsPage;
    case USER_TYPE_SELECTOR_PAGE: return UserTypeSelectorPage;
    default: AppManager::Instance()->OnError(fmt::format("There is no template with ID {0}", templateID)); return {};
    }
}

}
