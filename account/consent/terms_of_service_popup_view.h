#pragma once

#include "app/popups/moon_pebble_pop_up_view_base.h"
#include "app/popups/pop_up_models.h"

namespace Moonpebble::inline Pages
{

/// Shows the terms of service, or the privacy policy.
class TermsOfServicePopupView : public MoonPebblePopUpViewBase<TermsOfServiceDataContainer>
{
public:
    Ref<Text> _txtTitlePage, _txtDescription;

protected:
    void OnModelChanged() override;
};

void BuildTextPopUp(Builder root);

}
