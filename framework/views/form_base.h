#pragma once

#include "framework/views/ui_element_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// A view that listens to its controls exactly while it is shown.
class FormBase : public UiElementBase
{
public:
    void Show() override
    {
        BeforeShow();
        UiElementBase::Show();
        SetSubscription(true);
    }

    void Hide() override
    {
        UiElementBase::Hide();
        SetSubscription(false);
    }

protected:
    virtual void BeforeShow() {}
    virtual void SetSubscription(bool on) = 0;
};

}
