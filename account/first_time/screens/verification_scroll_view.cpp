#include "account/first_time/screens/verification_scroll_view.h"

namespace Moonpebble::inline Pages
{

void BaseScrollNavigationView::OnCreated()
{
    ViewBase::OnCreated();
    InptfField->OnFocused.Add(this, &BaseScrollNavigationView::SetFocus);
    InptfField->OnUpdateFields.Add(this, &BaseScrollNavigationView::UnFocus);
}

void BaseScrollNavigationView::OnDeactivated()
{
    ViewBase::OnDeactivated();
    UnFocus();
}

void VerificationScrollView::ScrollTo(float value)
{
    constexpr float SCROLL_TIME = 1;
    KillTweens(ScrollBar);
    TweenValue(
        ScrollBar, [bar = ScrollBar] { return bar->Value(); }, [bar = ScrollBar](float now) { bar->SetValue(now); },
        value, SCROLL_TIME);
}

}
