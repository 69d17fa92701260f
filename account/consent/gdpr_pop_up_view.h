#pragma once

#include "app/popups/moon_pebble_pop_up_view_base.h"
#include "app/popups/pop_up_models.h"

namespace Moonpebble::inline Pages
{

/// Asks for a parent's consent. Its one close button is the accept button, which needs the box ticked.
class GDPRPopUpView : public MoonPebblePopUpViewBase<GDPRPopUpModel>
{
public:
    Ref<Toggle> _tglBar;
    Ref<Image> _btnAccept;
    Ref<Button> _btnPrivacyPolicy, _btnEULA;
    Ref<Text> _txtTitle, _txtDescription, _txtCheckBox, _txtPrivacyPolicy, _txtAnd, _txtTermsOfService, _txtNotice,
        _txtAccept;
    /// For a ticked box, and for an empty one.
    SpritePtr _sprtBtnAcceptNorm, _sprtBtnAcceptExpr;

    std::string PageId() const override { return "GDPR pop-up"; }
    std::string UiLocationName() const override { return PageId(); }

    void OnCreated() override;
    void Show() override;

protected:
    void OnModelChanged() override;
    void OnCloseClicked() override;

private:
    void ToggleUpdate(bool isActive);
    void OpenPrivacyPolicyPopup();
    void OpenTermsOfCondition();
};

void BuildConsentPopUp(Builder root);

}
