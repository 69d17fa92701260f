/*
 * Declares the welcome screen, whose two buttons each end in an event that leaves the next step to
 * the listener.
 */
#pragma once

#include "account/first_time/base_screen_view.h"

namespace Moonpebble::inline Pages
{

class WelcomeToScreenView : public BaseFtueScreenView
{
public:
    Event<> OnButtonClickLogin, OnButtonClickSignUp;
    Ref<Button> _login, _signUp;

    std::string PageId() const override { return "welcome screen"; }
    void OnCreated() override;

private:
    void Login();
    void SignUp();
};

}
