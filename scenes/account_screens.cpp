/*
 * Adds the account's screens to the app's set: settings, sign-up, log-in, the parents' zone,
 * consent and the first-time flow. Page builders are assigned to named slots, while pop-up
 * builders are appended to a shared list together with their type. It has to run after
 * AddShellScreens, which assigns that list afresh and would drop what is added here.
 */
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
    screens.Pages._settingsPage = BuildSettingsPage;
    screens.Pages._signUpPage = BuildSignUpPage;
    screens.Pages._logInRegularPage = BuildLogInRegularPage;
    screens.Pages._logInAlternativePage = BuildLogInAlternativePage;
    screens.Pages._forgotPasswordPage = BuildForgotPasswordPage;
    screens.Pages._ageOptInPage = BuildAgeOptInPage;
    screens.Pages._legalPage = BuildLegalPage;
    screens.Pages._parentZoneMenuPage = BuildParentZoneMenuPage;
    screens.Pages._parentZoneGridFourPage = BuildParentZoneGridFourPage;
    screens.Pages._parentZoneGridSixPage = BuildParentZoneGridSixPage;
    screens.Pages._parentZoneSingleImagePage = BuildParentZoneSingleImagePage;
    screens.Pages._comingSoonPage = BuildComingSoonPage;

    screens.PopUps.push_back({PopUpType::AreYouGrowUp, BuildParentalGate});
    screens.PopUps.push_back({PopUpType::GDPRPopUp, BuildConsentPopUp});
    screens.PopUps.push_back({PopUpType::TermsOfService, BuildTextPopUp});
    // Unlike the pages above, which are handed over as functions to be called later, the
    // first-time flow is built right away under the page views.
    screens.PageViews.Add<SocialManager>();
    BuildFirstTimeFlow(screens.PageViews.Child("FirstTimeFlow"));
    // Ties the FTUE page type to the type of its state.
    screens.PageStates.emplace(PageType::FTUE, StateType::Of<FtuePageState>());
}
}
