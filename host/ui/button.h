#pragma once

#include <vector>

#include "host/ui/graphic.h"
#include "host/ui/pointer.h"

namespace Moonpebble
{

/// A control: it takes the pointer in its rectangle, gives way while it is held and pales while it cannot be used.
class Selectable : public Visual, public IPressHandler
{
public:
    float PressedScale = 0.93f;
    Color PressedTint{0.9f, 0.9f, 0.9f, 1};
    Color DisabledTint{0.85f, 0.85f, 0.85f, 0.6f};

    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Active, interactable, and in no canvas group that is not.
    bool CanBeUsed() const;
    bool IsHeld() const { return _holders > 0; }

    /// For a control that must look the same whatever happens to it, such as a whole backdrop.
    void DisableFeedback();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDeactivated() override;
    void Animate() override;
    void Affect(Inheritance& inherited) const override;

private:
    int _holders = 0;
    /// How far it has given way, from 0 to 1.
    float _depth = 0;
    bool _isInteractable = true;
};

class Button : public Selectable
{
public:
    Event<> Clicked;

    void OnPointerClick(const PointerEvent&) override;
};

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component
{
public:
    /// Whether a click may switch the last one off.
    bool AllowSwitchOff = false;

    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

class Toggle : public Selectable
{
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    Event<bool> ValueChanged;
    /// Active exactly while the toggle is on.
    Ref<SceneObject> CheckMark;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnCreated() override { SetIsOnWithoutNotify(_isOn); }
    void OnPointerClick(const PointerEvent&) override;

private:
    Ref<ToggleGroup> _group;
    bool _isOn;
};

}
