/*
 * Plays keyframed clips on scene objects. A track pairs a curve with a setter; Animate moves the
 * time on, evaluates each curve of the current clip there, calls the setters and then fires the
 * events that were passed. SetTrigger and SetBool start nothing themselves but leave a request in
 * _triggered, which the next Animate takes up. Play does the switch and first brings an unfinished
 * clip to its resting pose. _clips and _lengths run in parallel, and _current indexes both.
 */
#include "host/animation/animator.h"

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/core/time.h"
#include "host/ui/graphic.h"
#include "host/ui/layout.h"

namespace Moonpebble
{
namespace
{

template <class Apply>
Track PlacementTrack(const Ref<SceneObject>& object, Curve keys, Apply apply)
{
    return {{object, [=](float value) { apply(object->Place(), value); }}, std::move(keys)};
}

Track OffsetTrack(const Ref<SceneObject>& object, Curve keys, Axis axis)
{
    // Read once, when the track is made, so keys are offsets from the place the object has then:
    // at rest 100, a key of 240 puts it at 340.
    const float rest = Along(object->Place().AnchoredPosition(), axis);
    return PlacementTrack(object, std::move(keys), [=](Placement& place, float offset) {
        place.SetAnchoredPosition(With(place.AnchoredPosition(), axis, rest + offset));
    });
}

Track ScaleTrack(const Ref<SceneObject>& object, Curve keys, Axis axis)
{
    return PlacementTrack(object, std::move(keys),
                          [=](Placement& place, float scale) { place.SetScale(With(place.Scale(), axis, scale)); });
}

}

// Keys must be sorted by time. Before the first key its value holds, after the last key the last
// value, and an empty curve gives 0. The easing is that of the key being approached: with linear
// easing, keys of 0 at time 0 and 10 at time 2 give 2.5 at time 0.5.
float Evaluate(const Curve& curve, float time)
{
    // Finds the first key strictly later than `time`. Of two keys at the same time the later one
    // therefore wins, and the division below never gets a zero span.
    const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe::Time);
    if (next == curve.end())
        return curve.empty() ? 0 : curve.back().Value;
    if (next == curve.begin())
        return next->Value;
    const Keyframe& last = *std::prev(next);
    return Lerp(last.Value, next->Value, Eased(next->Easing, (time - last.Time) / (next->Time - last.Time)));
}

Track Track::X(const Ref<SceneObject>& object, Curve keys)
{
    return OffsetTrack(object, std::move(keys), Axis::Horizontal);
}

Track Track::Y(const Ref<SceneObject>& object, Curve keys)
{
    return OffsetTrack(object, std::move(keys), Axis::Vertical);
}

Track Track::Scale(const Ref<SceneObject>& object, Curve keys)
{
    return PlacementTrack(object, std::move(keys), [](Placement& place, float scale) { place.SetScale(scale); });
}

Track Track::ScaleX(const Ref<SceneObject>& object, Curve keys)
{
    return ScaleTrack(object, std::move(keys), Axis::Horizontal);
}

Track Track::ScaleY(const Ref<SceneObject>& object, Curve keys)
{
    return ScaleTrack(object, std::move(keys), Axis::Vertical);
}

Track Track::Angle(const Ref<SceneObject>& object, Curve keys)
{
    return PlacementTrack(object, std::move(keys), [](Placement& place, float degrees) { place.SetAngle(degrees); });
}

Track Track::Alpha(const Ref<SceneObject>& object, Curve keys)
{
    // An existing group is shared rather than doubled; one is added only if the object has none.
    Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (!group)
        group = object->AddComponent<CanvasGroup>();
    return {{group, &CanvasGroup::SetAlpha}, std::move(keys)};
}

Track Track::Active(const Ref<SceneObject>& object, Curve keys)
{
    // Any value but 0 counts as active, so a blend from 0 to 1 would switch the object on too
    // early. With steps it changes at the key itself.
    for (Keyframe& key : keys)
        key.Easing = Ease::Step;
    return {{object, [object](float value) { object->SetActive(value != 0); }}, std::move(keys)};
}

// Looks only at the last key of each track, which relies on sorted keys. An event after the last
// key makes the clip longer.
float AnimationClip::Length() const
{
    float length = 0;
    for (const Track& track : Tracks)
        if (!track.Keys.empty())
            length = std::max(length, track.Keys.back().Time);
    for (const ClipEvent& event : Events)
        length = std::max(length, event.Time);
    return length;
}

Animator::Animator(AnimationClip defaultClip) : _defaultClip(defaultClip.Name)
{
    AddClip(std::move(defaultClip));
}

Animator& Animator::AddClip(AnimationClip clip)
{
    // Measured before the clip is moved away, and pushed in step with _clips to keep the indices
    // equal.
    _lengths.push_back(clip.Length());
    _clips.push_back(std::move(clip));
    return *this;
}

Animator& Animator::SetDefaultClip(std::string name)
{
    _defaultClip = std::move(name);
    return *this;
}

Animator& Animator::AddBool(std::string name, std::string whenTrue, std::string whenFalse)
{
    _bools[std::move(name)] = {std::move(whenTrue), std::move(whenFalse)};
    return *this;
}

void Animator::SetTrigger(std::string_view name)
{
    // A later trigger replaces one that has not been taken up yet; an unknown name is logged and
    // leaves the waiting one in place.
    if (const auto clip = IndexOf(name))
        _triggered = clip;
    else
        Log::Error(fmt::format("The animator of {} has no clip \"{}\"", Object()->Path(), name));
}

void Animator::ResetTrigger(std::string_view name)
{
    if (_triggered == IndexOf(name))
        _triggered.reset();
}

void Animator::SetBool(std::string_view name, bool value)
{
    const auto found = _bools.find(name);
    if (found == _bools.end())
        return Log::Error(fmt::format("The animator of {} has no bool \"{}\"", Object()->Path(), name));
    Switch& state = found->second;
    const std::string& clip = value ? state.WhenTrue : state.WhenFalse;
    // Only a change of the value triggers a clip, and an empty clip name means that this direction
    // has none.
    if (std::exchange(state.Value, value) != value && !clip.empty())
        SetTrigger(clip);
}

bool Animator::GetBool(std::string_view name) const
{
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second.Value;
}

void Animator::Rewind()
{
    _triggered.reset();
    // Sets the values directly, so that no WhenFalse clip is triggered over the default one.
    for (Switch& state : _bools | std::views::values)
        state.Value = false;
    Play(IndexOf(_defaultClip));
}

void Animator::OnCreated()
{
    // Play sets the time to 0, so a start time given before creation is kept aside and put back.
    const float head = _time;
    if (Enabled())
        Play(IndexOf(_defaultClip));
    _time = head;
}

void Animator::OnDeactivated()
{
    // Disabling only pauses; with its object the animator starts over.
    const auto first = IndexOf(_defaultClip);
    // A looping default clip just goes on later from where it was; in any other case the default
    // clip is requested for the next Animate.
    const bool isIdling = _isPlaying && _current == first && CurrentClip()->Loops;
    if (Object() && !Object()->IsActiveInHierarchy())
        _triggered = isIdling ? std::nullopt : first;
}

void Animator::Animate()
{
    if (_triggered)
        Play(std::exchange(_triggered, {}));
    if (!_isPlaying)
        return;

    const AnimationClip& clip = *CurrentClip();
    const float length = _lengths[*_current];
    const float from = _time;
    const float to = from + Time::Delta() * Speed;
    const bool reachesEnd = to >= length;

    // A loop keeps the overshoot: at length 2, a step to 2.1 goes on from 0.1. The test for a
    // positive length keeps fmod from dividing by zero; a clip that does not loop stops exactly at
    // its end.
    _time = !reachesEnd ? to : clip.Loops && length > 0 ? std::fmod(to, length) : length;
    Pose(_time);
    if (reachesEnd && !clip.Loops)
    {
        // Cleared before Play, which would otherwise pose the finished clip a second time.
        _isPlaying = false;
        if (!clip.Next.empty())
            Play(IndexOf(clip.Next));
    }
    for (const ClipEvent& event : clip.Events)
        if (event.Time >= from && (event.Time < to || reachesEnd))
            event.Call();
}

std::optional<std::size_t> Animator::IndexOf(std::string_view name) const
{
    // If two clips share a name, the first one added is found.
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    return found == _clips.end() ? std::nullopt : std::optional<std::size_t>(found - _clips.begin());
}

void Animator::Play(std::optional<std::size_t> clip)
{
    // Keeps objects from being left halfway: a loop returns to its start, another clip jumps to
    // its end. A clip that has run out already stands there.
    if (_isPlaying)
        Pose(CurrentClip()->Loops ? 0 : _lengths[*_current]);
    _current = clip;
    _isPlaying = clip.has_value();
    _time = 0;
    // Shows the first pose at once instead of in the next Animate. Without a clip the animator
    // merely stops.
    if (_isPlaying)
        Pose(0);
}

// Needs a current clip, so its callers check _isPlaying first.
void Animator::Pose(float time)
{
    for (const Track& track : CurrentClip()->Tracks)
        track.Apply.CallInPlace(Evaluate(track.Keys, time));
}

}
