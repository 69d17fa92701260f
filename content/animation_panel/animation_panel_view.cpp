#include "content/animation_panel/animation_panel_view.h"

#include "host/animation/tweens.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float FADE_TIME = 1;

}

void AnimationPanelView::Begin()
{
    _btnHidePanel->Clicked.Add(this, &AnimationPanelView::Hide);
}

void AnimationPanelView::Show(SpritePtr sprite, Callback<> callback)
{
    if (_currentState != AnimationState::Disabled)
        return;
    _onShow = std::move(callback);
    UiElementBase::Show();
    _previewSlot->Sprite = std::move(sprite);
    _currentState = AnimationState::Show;
    FadeTo(1, {this, &AnimationPanelView::OnShown});
}

void AnimationPanelView::Hide()
{
    // The state does not tell: a show that completes during a hide makes it `Enabled`.
    if (_currentState == AnimationState::Disabled || std::exchange(_isHiding, true))
        return;
    _currentState = AnimationState::Hide;
    FadeTo(0, {this, &AnimationPanelView::OnHidden});
}

void AnimationPanelView::FadeTo(float alpha, Callback<> done)
{
    for (const Ref<Graphic>& element : _transparentElements)
    {
        KillTweens(element);
        Fade(element, alpha, FADE_TIME);
    }
    // A timer outlasts the hiding of the page, which would otherwise leave the panel stuck half way.
    CallAfter(FADE_TIME, std::move(done));
}

void AnimationPanelView::OnShown()
{
    _currentState = AnimationState::Enabled;
    _onShow();
}

void AnimationPanelView::OnHidden()
{
    UiElementBase::Hide();
    _currentState = AnimationState::Disabled;
    _isHiding = false;
    _previewSlot->Sprite = nullptr;
    OnHide.Raise();
}

}
