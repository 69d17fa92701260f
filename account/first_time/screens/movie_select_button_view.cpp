/*
 * Makes a movie button work as a toggle. A click flips the state, swells the icon if it is now
 * selected, swaps the sprite and then tells the listeners.
 */
#include "account/first_time/screens/movie_select_button_view.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float SELECT_SCALE = 1.2f;
constexpr float GROW_TIME = 0.2f;
constexpr float SHRINK_TIME = 0.3f;

}

void MovieSelectButtonView::OnCreated()
{
    UiElementBase::OnCreated();
    _btnIcon->Clicked.Add(this, &MovieSelectButtonView::OnIconClicked);
}

void MovieSelectButtonView::ApplyModel(MovieItemInfo info, bool isSelected)
{
    _model = std::move(info);
    IsSelected = isSelected;
    UpdateUi();
}

void MovieSelectButtonView::OnIconClicked()
{
    PlayClickSound();
    IsSelected = !IsSelected;
    if (IsSelected)
        PlaySelectAnimation();
    UpdateUi();
    // Raised last, so a listener that reads `IsSelected` gets the new state.
    SafeRaise(Clicked);
}

void MovieSelectButtonView::PlaySelectAnimation()
{
    const Ref<SceneObject> icon = _btnIcon->Object();
    // A tween left from a quick earlier click would pull at the same scale.
    KillTweens(icon);
    ScaleTo(icon, SELECT_SCALE, GROW_TIME).Then({icon, [icon] { ScaleTo(icon, 1, SHRINK_TIME); }});
    Sparkles->Play();
}

}
