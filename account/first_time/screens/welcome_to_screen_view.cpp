/*
 * Sends a new or a returning user on their way: each button records its click, hides the screen
 * and raises its event.
 */
#include "account/first_time/screens/welcome_to_screen_view.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void WelcomeToScreenView::OnCreated()
{
    BaseFtueScreenView::OnCreated();
    WhenClicked(_login, &WelcomeToScreenView::Login);
    WhenClicked(_signUp, &WelcomeToScreenView::SignUp);
}

void WelcomeToScreenView::Login()
{
    SendAnalyticForButtonClick("ExistingUserButton");
    // Hidden first, so the listener starts with this screen already gone.
    Hide();
    SafeRaise(OnButtonClickLogin);
}

void WelcomeToScreenView::SignUp()
{
    SendAnalyticForButtonClick("NewUserButton");
    Hide();
    SafeRaise(OnButtonClickSignUp);
}

}
