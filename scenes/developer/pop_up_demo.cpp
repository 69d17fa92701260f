#include "scenes/developer/pop_up_demo.h"

#include <fmt/format.h>

#include "app/look/look.h"
#include "host/core/random.h"

namespace Moonpebble::inline ZorqLibrary
{

void DemoSceneGenericOneButtonPopUpView::OnModelChanged()
{
    TxtTitle->SetValue(Model()->Title);
    TxtDescription->SetValue(Model()->Description);
}

void DemoSceneGenericOneButtonPopUpView::PlayShowAnim(Callback<> done)
{
    static constexpr std::array COLORS{Palette::TEAL, Palette::BLUE, Palette::GREEN, Palette::YELLOW};
    Group->BlocksRaycasts = true;
    Group->SetAlpha(0);
    Fade(Group, 1, AnimTime).Then(std::move(done));
    TintTo(Background, Random::Pick(COLORS), AnimTime);
    Background->Place().SetScale(0);
    ScaleTo(Background->Object(), 1, AnimTime);
}

void DemoSceneGenericOneButtonPopUpView::PlayHideAnim(Callback<> done)
{
    constexpr float RISE = 300;
    Group->BlocksRaycasts = false;
    const Placement& place = Background->Place();
    const float climb = place.Position().y + RISE - place.LocalPosition().y;
    SlideTo(Background->Object(), place.AnchoredPosition() + Vec2(0, climb), AnimTime).Then(std::move(done));
    Fade(Group, 0, AnimTime);
}

void PopUpManagerDemoSceneController::OnDeactivated()
{
    if (BtnCreateNewPopUp)
        BtnCreateNewPopUp->Clicked.Remove(this);
}

void PopUpManagerDemoSceneController::OpenNext() const
{
    auto model = std::make_shared<DemoSceneGenericOneButtonModel>();
    model->Title = fmt::format("PopUp #{0}", PopUps->CurrentPopUpCount() + 1);
    model->Description = TxtDescriptionForNextPopUp->Value();
    PopUps->OpenPopUp(std::move(model));
}

}
