#pragma once

#include "account/first_time/base_screen_view.h"

namespace Moonpebble::inline Pages
{

class WelcomeToScreenView : public BaseFtueScreenView
{
public:
    Event<> OnButtonClickLogin, OnButtonClickSignUp;
    Ref<Button> BtnLogin, BtnSignUp;

    std::string PageId() const override { return "welcome screen"; }
    void OnCreated() override;

private:
    void Login();
    void SignUp();
};

}
