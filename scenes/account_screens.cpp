#include "account/consent/gdpr_pop_up_view.h"
#include "account/consent/terms_of_service_popup_view.h"
#include "account/parental_gate/are_you_grow_up_pop_up_view.h"
#include "account/social/facebook_api.h"
#include "scenes/screens.h"

namespace Moonpebble
{

void AddAccountScreens(Screens& screens)
{
    screens.PopUps.push_back({PopUpType::AreYouGrowUp, BuildParentalGate});
    screens.PopUps.push_back({PopUpType::GDPRPopUp, BuildConsentPopUp});
    screens.PopUps.push_back({PopUpType::TermsOfService, BuildTextPopUp});
    screens.PageViews.Add<SocialManager>();
}

}
