/*
 * Declares a toggle button for one movie, which holds its own selected state and picks its sprite
 * from that state.
 */
#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

struct MovieItemInfo
{
    /// What the registration record stores.
    std::string Name;
    SpritePtr Selected, Deselected;
};

class MovieSelectButtonView : public UiElementBase
{
public:
    Event<> Clicked;
    Ref<Image> _imgIcon;
    Ref<Button> _btnIcon;
    Ref<ParticleSystem> Sparkles;
    // Writing to it directly leaves the old sprite in place, as `UpdateUi` is private; use
    // `ApplyModel` to set both.
    bool IsSelected = false;

    const std::string& Name() const { return _model.Name; }

    void OnCreated() override;
    void ApplyModel(MovieItemInfo info, bool isSelected);

private:
    const SpritePtr& GetTargetSprite() const { return IsSelected ? _model.Selected : _model.Deselected; }
    void UpdateUi() { _imgIcon->Sprite = GetTargetSprite(); }
    void OnIconClicked();
    void PlaySelectAnimation();

    MovieItemInfo _model;
};

}
