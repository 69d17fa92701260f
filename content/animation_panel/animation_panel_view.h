#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/button.h"
#include "host/ui/image.h"

namespace Moonpebble::inline Pages
{

/// An overlay that fades in to present one picture, and out again when it is tapped.
class AnimationPanelView : public UiElementBase
{
public:
    enum class AnimationState
    {
        Disabled,
        Show,
        Hide,
        Enabled,
    };

    /// A hide has completed.
    Event<> OnHide;
    Ref<Image> _previewSlot;
    /// Faded together; they begin transparent.
    std::vector<Ref<Graphic>> _transparentElements;
    Ref<Button> _btnHidePanel;

    AnimationState CurrentState() const { return _currentState; }
    using UiElementBase::Show;
    /// Ignored until the previous picture is gone. Calls back when the fade is over.
    void Show(SpritePtr sprite, Callback<> callback = {});
    void Hide() override;

    void Begin() override;

private:
    void FadeTo(float alpha, Callback<> done);
    void OnShown();
    void OnHidden();

    AnimationState _currentState = AnimationState::Disabled;
    bool _isHiding = false;
    Callback<> _onShow;
};

}
