#pragma once

#include <optional>

#include "host/scene/scene_object.h"

namespace Moonpebble
{

class DrawList;

/// What an object takes over from its parents, and hands on to its children.
struct Inheritance
{
    Color Tint = Colors::WHITE;
    std::optional<Rect> Clip;
    bool TakesPointer = true;
};

/// A component that takes part in drawing.
class Visual : public Component
{
public:
    Visual() : Component(Drawn{}) {}

    /// Changes how its own object and everything below it is drawn and hit.
    virtual void Affect(Inheritance&) const {}
    virtual void Draw(DrawList&, Color /*inheritedTint*/) {}
};

/// A visual that shows something in its object's rectangle.
class Graphic : public Visual
{
public:
    Color Tint = Colors::WHITE;

    float Alpha() const { return Tint.a; }
    void SetAlpha(float alpha) { Tint.a = alpha; }
};

/// Fades its object with all below it, and can take them out of the pointer's reach.
class CanvasGroup : public Visual
{
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    /// False: the pointer goes through to what lies behind.
    bool BlocksRaycasts = true;
    /// False: the controls below stay in the way but do not react.
    bool Interactable = true;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    void Affect(Inheritance& inherited) const override
    {
        inherited.Tint.a *= Clamp01(_alpha);
        inherited.TakesPointer &= BlocksRaycasts;
    }

private:
    float _alpha;
};

/// Cuts its object and all below it to the upright box around its rectangle.
class Mask : public Visual
{
public:
    void Affect(Inheritance& inherited) const override
    {
        const Rect box = Place().WorldRect();
        inherited.Clip = inherited.Clip ? inherited.Clip->Intersection(box) : box;
    }
};

}
