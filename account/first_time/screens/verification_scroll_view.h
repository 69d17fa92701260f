#pragma once

#include "account/first_time/screens/code_entry.h"

namespace Moonpebble::inline Pages
{

/// Scrolls to the bottom when the code entry gains the focus, and back when it is filled.
class BaseScrollNavigationView : public ViewBase
{
public:
    Ref<Scrollbar> _scrollBar;
    Ref<INPTContainerView> _inptfField;

    void OnCreated() override;
    void OnDeactivated() override;

protected:
    virtual void SetFocus() { _scrollBar->SetValue(0); }
    virtual void UnFocus() { _scrollBar->SetValue(1); }
};

class VerificationScrollView : public BaseScrollNavigationView
{
    void SetFocus() override { ScrollTo(0); }
    void UnFocus() override { ScrollTo(1); }
    void ScrollTo(float value);
};

}
