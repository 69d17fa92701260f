/*
 * Turns presses and drags into a bounded value and places a fill and a handle to match it. A press
 * or drag becomes a share of the track, then a value for SetValue, which clamps it, has PlaceParts
 * move the anchors, and raises ValueChanged. Scrollbar uses the same path, but gives the handle a
 * length through _handleShare.
 */
#include "host/ui/slider.h"

namespace Moonpebble
{
namespace
{

/// The share of the part's parent, to a whole pixel of the screen: a value that moves a little every frame then
/// changes the picture, and has the screen drawn, only when it shows.
float OnWholePixel(const Ref<SceneObject>& part, Axis axis, float share)
{
    if (!part || !part->Parent())
        return share;
    const float pixels = Along(part->Parent()->Place().WorldRect().Size, axis);
    // A share of 0.333 of 200 pixels is 66.6, so it becomes 67 / 200 = 0.335. A parent under one
    // pixel keeps the plain share, which also avoids dividing by zero.
    return pixels >= 1 ? std::round(share * pixels) / pixels : share;
}

void SpanAlong(const Ref<SceneObject>& part, Axis axis, float from, float to)
{
    if (part)
        part->Place().SetAnchors(With(part->Place().AnchorMin(), axis, from),
                                 With(part->Place().AnchorMax(), axis, to));
}

}

Slider::Slider(Axis direction) : _direction(direction)
{
    DisableFeedback();
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares the clamped values, so pushing past an end that is already reached raises nothing.
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    // std::clamp would let a NaN through, and its bounds must be in order: with MinValue 5 and
    // MaxValue 2, every value becomes 5.
    _value = std::isnan(value) ? MinValue : std::clamp(value, MinValue, std::max(MinValue, MaxValue));
    PlaceParts();
}

float Slider::NormalizedValue() const
{
    // Clamped again because the limits are public and may have changed since the value was set.
    return MaxValue > MinValue ? Clamp01((_value - MinValue) / (MaxValue - MinValue)) : 0;
}

void Slider::OnPointerDown(const PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer)
{
    const Placement& track = Handle ? Handle->Parent()->Place() : Place();
    const Rect rect = track.LocalRect();
    if (!CanBeUsed() || Along(rect.Size, _direction) <= 0 || _handleShare >= 1)
        return;
    const float share =
        Along(track.ToWorld().Inverse(pointer.Position) - rect.Min, _direction) / Along(rect.Size, _direction);
    // Centres the handle on the pointer. With a handle of 0.2 and a range of 0 to 10, a pointer at
    // 0.3 gives (0.3 - 0.1) / 0.8 = 0.25, so 2.5; PlaceParts then spans the handle from 0.2 to
    // 0.4.
    SetValue(Lerp(MinValue, MaxValue, (share - _handleShare / 2) / (1 - _handleShare)));
}

void Slider::PlaceParts()
{
    // Only the start is rounded, so the handle's length stays the same while it moves.
    const float start = OnWholePixel(Handle, _direction, NormalizedValue() * (1 - _handleShare));
    SpanAlong(FillArea, _direction, 0, OnWholePixel(FillArea, _direction, NormalizedValue()));
    SpanAlong(Handle, _direction, start, start + _handleShare);
}

void Scrollbar::SetSize(float share)
{
    _handleShare = Clamp01(share);
    PlaceParts();
}

}
