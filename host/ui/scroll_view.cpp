/*
 * Scrolls `Content` along one axis by drag, wheel, bar or glide, all of which set its anchored
 * position from the range that `Limits` works out. `Animate` does what depends on time: it
 * measures the speed during a drag, lets the content glide and spring back afterwards, and brings
 * the bar and the listeners of `Scrolled` up to date.
 */
#include "host/ui/scroll_view.h"

#include "host/core/services.h"
#include "host/core/time.h"
#include "host/ui/pointer_router.h"
#include "host/ui/slider.h"

namespace Moonpebble
{
namespace
{

constexpr float WHEEL_STEP = 160;
// Below this speed the glide stops; a speed that only shrinks by a factor would creep on for long.
constexpr float SLOWEST_GLIDE = 5;
/// How quickly, a second, the spring takes up the excess and the speed follows the finger.
constexpr float SPRING_RATE = 14;
constexpr float FOLLOW_RATE = 25;
/// Beyond an end the content follows the finger less and less, up to this share of the view.
constexpr float LONGEST_STRETCH = 0.3f;

}

float ScrollView::NormalizedPosition() const
{
    const auto [min, max] = Limits();
    if (max > min)
        return (max - Position()) / (max - min);
    return _direction == Axis::Vertical ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(float position)
{
    RefreshLayout(*Content);
    const auto [min, max] = Limits();
    SetPosition(Lerp(max, min, position));
    StopMovement();
}

void ScrollView::OnCreated()
{
    if (Bar)
        Bar->ValueChanged.Add(this, &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnActivated()
{
    // A finger that comes down on a gliding list catches it, also on an item that takes the press itself: the item
    // must stay under the finger until it is lifted. Only a list on the screen listens, so that lists that come and go
    // leave nothing behind in the router.
    Service<PointerRouter>().Pressed.Add(this, [this](const Ref<SceneObject>& hit) {
        for (Ref<SceneObject> object = hit; object; object = object->Parent())
            if (object == Object())
                return StopMovement();
    });
}

void ScrollView::OnDeactivated()
{
    if (auto* router = FindService<PointerRouter>())
        router->Pressed.Remove(this);
    _isDragging = false;
    StopMovement();
}

void ScrollView::Animate()
{
    const float seconds = Time::RealDelta();
    if (!Content || seconds <= 0)
        return;
    // The speed moves part of the way to the latest measurement, about 0.42 in a sixtieth of a
    // second, which evens out jerky input. Steps of 40 ms or more take it whole.
    if (_isDragging)
        _velocity = Lerp(_velocity, (Position() - _lastPosition) / seconds, Clamp01(seconds * FOLLOW_RATE));
    else
        Glide(seconds);

    UpdateBar();
    if (std::exchange(_lastPosition, Position()) != Position())
        Scrolled.Raise(NormalizedPosition());
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer)
{
    _isDragging = static_cast<bool>(Content);
    // The grip is measured from where the pointer was before this event, as the router sends
    // `OnDrag` with the same event next, and that applies the `Delta`.
    if (_isDragging)
        _grip = Position() - PointerAlong({.Position = pointer.Position - pointer.Delta});
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    if (!_isDragging)
        return;
    const float wanted = _grip + PointerAlong(pointer);
    const float excess = Limits().Excess(wanted);
    const float longest = std::max(ViewLength() * LONGEST_STRETCH, 1.0f);
    // With a view of 1000 `longest` is 300: an excess of 100 shows as about 43, one of 600 as 150,
    // and 300 is never reached.
    SetPosition(wanted - excess + longest * excess / (std::abs(excess) + 2 * longest));
}

void ScrollView::OnWheel(Vec2 turn)
{
    if (!Content)
        return;
    const auto [min, max] = Limits();
    const float notches = _direction == Axis::Vertical ? -turn.y : turn.y - turn.x;
    SetPosition(std::clamp(Position() + notches * WHEEL_STEP, min, max));
    StopMovement();
}

ScrollView::Range ScrollView::Limits() const
{
    const Placement& content = Content->Place();
    const Rect view = Place().LocalRect();
    const float length = Along(content.Size() * content.Scale(), _direction);
    const float pivot = Along(content.Pivot(), _direction);
    const float anchor = Along(content.LocalPosition() - content.AnchoredPosition(), _direction);
    // The position at which the low edges of content and view meet. Content of 1000 in a view of
    // 400 has a spare of -600 and may go from 600 below this up to it; content that fits has a
    // single place, its spare room split by the pivot.
    const float startInView = Along(view.Min, _direction) + pivot * length - anchor;
    const float spare = ViewLength() - length;
    if (spare >= 0)
        return {startInView + spare * pivot, startInView + spare * pivot};
    return {startInView + spare, startInView};
}

float ScrollView::ViewLength() const
{
    return Along(Place().Size(), _direction);
}

float ScrollView::Position() const
{
    return Along(Content->Place().AnchoredPosition(), _direction);
}

void ScrollView::SetPosition(float position)
{
    Content->Place().SetAnchoredPosition(With(Content->Place().AnchoredPosition(), _direction, position));
}

// Measured in the view's space, since the content's own moves along with the finger.
float ScrollView::PointerAlong(const PointerEvent& pointer) const
{
    return Along(Place().ToWorld().Inverse(pointer.Position), _direction);
}

void ScrollView::Glide(float seconds)
{
    const float excess = Limits().Excess(Position());
    // Exponential factors multiply up to the same decay however the time is cut into steps. After
    // a sixtieth of a second about 0.79 of the excess is left.
    const float spring = std::exp(-SPRING_RATE * seconds);
    _velocity *= excess != 0 ? spring * spring : std::pow(DecelerationRate, seconds);
    if (std::abs(_velocity) < SLOWEST_GLIDE)
        _velocity = 0;
    const float excessLeft = std::abs(excess) < 0.5f ? 0 : excess * spring;
    SetPosition(Position() - excess + excessLeft + _velocity * seconds);
}

void ScrollView::UpdateBar()
{
    if (!Bar)
        return;
    const auto [min, max] = Limits();
    Bar->SetSize(ViewLength() / std::max(ViewLength() + max - min, 1.0f));
    // Without the event, which would come back through `SetNormalizedPosition` and stop the glide.
    Bar->SetValueWithoutNotify(NormalizedPosition());
}

}
