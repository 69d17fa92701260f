/*
 * Ties the scroll bar to the code entry's focus and updates, either by a jump or, in the derived
 * view, by a one-second glide.
 */
#include "account/first_time/screens/verification_scroll_view.h"

namespace Moonpebble::inline Pages
{

void BaseScrollNavigationView::OnCreated()
{
    ViewBase::OnCreated();
    // The method is virtual, so the derived view's override is the one called.
    _inptfField->OnFocused.Add(this, &BaseScrollNavigationView::SetFocus);
    _inptfField->OnUpdateFields.Add(this, &BaseScrollNavigationView::UnFocus);
}

void BaseScrollNavigationView::OnDeactivated()
{
    ViewBase::OnDeactivated();
    UnFocus();
}

void VerificationScrollView::ScrollTo(float value)
{
    constexpr float SCROLL_TIME = 1;
    // Stops a glide still under way, so the latest target wins.
    KillTweens(_scrollBar);
    TweenValue(
        _scrollBar, [bar = _scrollBar] { return bar->Value(); }, [bar = _scrollBar](float now) { bar->SetValue(now); },
        value, SCROLL_TIME);
}

}
