#pragma once

#include "account/first_time/base_screen_view.h"

namespace Moonpebble::inline Pages
{

class AgeScreenView : public BaseFtueScreenView
{
public:
    Event<> Continue;
    Ref<Button> BtnContinue, _btnPlusAge, _btnMinusAge;
    Ref<Text> _txtAge;

    std::string PageId() const override { return "Age screen"; }
    void OnCreated() override;

private:
    const AgeScreenData& ScreenData() const { return ScreensData.AgeScreen; }
    void OnInitialize() override;
    void UpdateUi();
    void PlusAge() { ChangeAgeView(1); }
    void MinusAge() { ChangeAgeView(-1); }
    void ChangeAgeView(int delta);
    void NextScreen();

    int _currAge = 0;
};

}
