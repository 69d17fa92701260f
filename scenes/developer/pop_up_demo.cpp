/*
 * Fills, opens and animates the demo's pop-ups. The controller builds a model at each click and
 * hands it to the pop-up system, while the view copies its model into two texts and runs its
 * tweens. Those tweens share `_animTime`, so `done` hangs on just one of them in each direction.
 */
#include "scenes/developer/pop_up_demo.h"

#include <fmt/format.h>

#include "app/look/look.h"
#include "host/core/random.h"

namespace Moonpebble::inline ZorqLibrary
{

void DemoSceneGenericOneButtonPopUpView::OnModelChanged()
{
    _txtTitle->SetValue(Model()->Title);
    _txtDescription->SetValue(Model()->Description);
}

void DemoSceneGenericOneButtonPopUpView::PlayShowAnim(Callback<> done)
{
    static constexpr std::array COLORS{Palette::TEAL, Palette::BLUE, Palette::GREEN, Palette::YELLOW};
    _canvasGroup->BlocksRaycasts = true;
    _canvasGroup->SetAlpha(0);
    Fade(_canvasGroup, 1, _animTime).Then(std::move(done));
    TintTo(_background, Random::Pick(COLORS), _animTime);
    _background->Place().SetScale(0);
    ScaleTo(_background->Object(), 1, _animTime);
}

void DemoSceneGenericOneButtonPopUpView::PlayHideAnim(Callback<> done)
{
    constexpr float RISE = 300;
    // Turned off before the fade starts, so that a pop-up on its way out takes no more clicks.
    _canvasGroup->BlocksRaycasts = false;
    const Placement& place = _background->Place();
    // With a position of 500 and a local position of 100, this is 500 + 300 - 100 = 700.
    const float climb = place.Position().y + RISE - place.LocalPosition().y;
    SlideTo(_background->Object(), place.AnchoredPosition() + Vec2(0, climb), _animTime).Then(std::move(done));
    Fade(_canvasGroup, 0, _animTime);
}

void PopUpManagerDemoSceneController::OnDeactivated()
{
    if (_btnCreateNewPopUp)
        _btnCreateNewPopUp->Clicked.Remove(this);
}

void PopUpManagerDemoSceneController::OpenNext() const
{
    auto model = std::make_shared<DemoSceneGenericOneButtonModel>();
    // With two pop-ups counted the title is "PopUp #3". Numbers follow the count, so they can
    // repeat after a closing.
    model->Title = fmt::format("PopUp #{0}", _popUpSystem->CurrentPopUpCount() + 1);
    model->Description = _txtDescriptionForNextPopUp->Value();
    _popUpSystem->OpenPopUp(std::move(model));
}

}
