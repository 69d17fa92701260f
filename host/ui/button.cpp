/*
 * Turns pointer events into presses, clicks and toggle states. Pointer events change the count of
 * holders, Animate moves the depth towards it, and Affect turns the depth into a tint. Toggles in
 * a group switch each other off through ToggleGroup::ActiveToggle.
 */
#include "host/ui/button.h"

#include "host/core/time.h"

namespace Moonpebble
{
namespace
{

constexpr float PRESS_TIME = 0.06f;
constexpr float RELEASE_TIME = 0.14f;

}

bool Selectable::CanBeUsed() const
{
    // One group that is not interactable, however far up, is enough to block the control.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent())
        if (const auto group = object->GetComponent<CanvasGroup>(); group && !group->Interactable)
            return false;
    return _isInteractable && IsActiveAndEnabled();
}

void Selectable::DisableFeedback()
{
    PressedScale = 1;
    PressedTint = DisabledTint = Colors::WHITE;
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    if (CanBeUsed())
        ++_holders;
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    // A press while the control was unusable was not counted, but its release still arrives, so
    // the count stops at 0.
    _holders = std::max(_holders - 1, 0);
}

void Selectable::OnDeactivated()
{
    _holders = 0;
    _depth = 0;
    if (Object())
        Place().SetSqueeze(1);
}

void Selectable::Animate()
{
    if (!IsHeld() && _depth == 0)
        return;
    // Held for 0.03 s, the depth grows by 0.03 / 0.06 = 0.5, and the default scale is then 0.965.
    // Release takes longer.
    _depth = Clamp01(_depth + Time::RealDelta() / (IsHeld() ? PRESS_TIME : -RELEASE_TIME));
    Place().SetSqueeze(Lerp(1.0f, PressedScale, _depth));
}

void Selectable::Affect(Inheritance& inherited) const
{
    inherited.Tint = inherited.Tint * (_isInteractable ? Lerp(Colors::WHITE, PressedTint, _depth) : DisabledTint);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (CanBeUsed())
        Clicked.Raise();
}

Ref<Toggle> ToggleGroup::ActiveToggle() const
{
    const auto found =
        std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : *found;
}

void ToggleGroup::SetAllTogglesOff()
{
    // Walks a copy, since a ValueChanged handler may call SetGroup and change the list.
    for (const auto snapshot = _toggles; const Ref<Toggle>& toggle : snapshot)
        if (toggle)
            toggle->SetIsOn(false);
}

void Toggle::SetIsOn(bool on)
{
    if (on == _isOn)
        return;
    // Must be found before the next call switches it off. Both toggles have their new state before
    // either event is raised, the old one's first.
    const Ref<Toggle> previous = on && _group ? _group->ActiveToggle() : nullptr;
    SetIsOnWithoutNotify(on);
    if (previous)
        previous->ValueChanged.Raise(false);
    ValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    // During OnCreated the active toggle may be this one, which must not switch itself off.
    if (const Ref<Toggle> previous = on && _group ? _group->ActiveToggle() : nullptr; previous && previous != this)
        previous->SetIsOnWithoutNotify(false);
    _isOn = on;
    if (CheckMark)
        CheckMark->SetActive(on);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group)
{
    if (_group)
        std::erase(_group->_toggles, this);
    _group = group;
    if (_group)
        _group->_toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    // Holds for clicks; SetIsOn(false) from code still works.
    const bool mustStayOn = _isOn && _group && !_group->AllowSwitchOff;
    if (CanBeUsed() && !mustStayOn)
        SetIsOn(!_isOn);
}

}
