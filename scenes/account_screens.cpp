#include "account/consent/gdpr_pop_up_view.h"
#include "account/consent/terms_of_service_popup_view.h"
#include "account/first_time/ftue_page_state.h"
#include "account/forms/forgot_password_page.h"
#include "account/forms/log_in_alternative_page.h"
#include "account/forms/log_in_regular_page.h"
#include "account/forms/sign_up_page.h"
#include "account/parental_gate/are_you_grow_up_pop_up_view.h"
#include "account/parents_zone/parent_zone_pages.h"
#include "account/settings/settings_page.h"
#include "account/signatures/signature_pages.h"
#include "account/social/facebook_api.h"
#include "scenes/screens.h"

namespace Moonpebble
{

void AddAccountScreens(Screens& screens)
{
    screens.Pages.SettingsPage = BuildSettingsPage;
    screens.Pages.SignUpPage = BuildSignUpPage;
    screens.Pages.LogInRegularPage = BuildLogInRegularPage;
    screens.Pages.LogInAlternativePage = BuildLogInAlternativePage;
    screens.Pages.ForgotPasswordPage = BuildForgotPasswordPage;
    screens.Pages.AgeOptInPage = BuildAgeOptInPage;
    screens.Pages.LegalPage = BuildLegalPage;
    screens.Pages.ParentZoneMenuPage = BuildParentZoneMenuPage;
    screens.Pages.ParentZoneGridFourPage = BuildParentZoneGridFourPage;
    screens.Pages.ParentZoneGridSixPage = BuildParentZoneGridSixPage;
    screens.Pages.ParentZoneSingleImagePage = BuildParentZoneSingleImagePage;
    screens.Pages.ComingSoonPage = BuildComingSoonPage;

    screens.PopUps.push_back({PopUpType::AreYouGrowUp, BuildParentalGate});
    screens.PopUps.push_back({PopUpType::GDPRPopUp, BuildConsentPopUp});
    screens.PopUps.push_back({PopUpType::TermsOfService, BuildTextPopUp});
    screens.PageViews.Add<SocialManager>();
    BuildFirstTimeFlow(screens.PageViews.Child("FirstTimeFlow"));
    screens.PageStates.emplace(PageType::FTUE, StateType::Of<FtuePageState>());
}
}
