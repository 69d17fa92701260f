#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/animation/ease.h"
#include "host/scene/scene_object.h"

namespace Moonpebble
{

struct Keyframe
{
    float Time = 0;
    float Value = 0;
    /// Of the way from the previous keyframe to this one.
    Ease Easing = Ease::InOutSine;
};

/// Keyframes in order of time. Before the first and after the last the value holds.
using Curve = std::vector<Keyframe>;

float Evaluate(const Curve& curve, float time);

/// One value of one object over a clip's time.
struct Track
{
    Callback<float> Apply;
    Curve Keys;

    /// From the place that the template has given the object so far. An object that a layout places moves a child.
    static Track X(const Ref<SceneObject>& object, Curve keys);
    static Track Y(const Ref<SceneObject>& object, Curve keys);
    static Track Scale(const Ref<SceneObject>& object, Curve keys);
    static Track ScaleX(const Ref<SceneObject>& object, Curve keys);
    static Track ScaleY(const Ref<SceneObject>& object, Curve keys);
    static Track Angle(const Ref<SceneObject>& object, Curve keys);
    /// Of the object's canvas group, which is added when missing.
    static Track Alpha(const Ref<SceneObject>& object, Curve keys);
    /// Switches at each keyframe: active for any value but 0.
    static Track Active(const Ref<SceneObject>& object, Curve keys);
};

struct ClipEvent
{
    float Time = 0;
    Callback<> Call;
};

struct AnimationClip
{
    /// Also the trigger that plays it.
    std::string Name;
    std::vector<Track> Tracks;
    bool Loops = false;
    /// The clip that follows; without one the last pose holds.
    std::string Next;
    std::vector<ClipEvent> Events;

    float Length() const;
};

/// Plays one keyframe clip at a time, in game time. A clip that is cut short jumps to its last pose (a looping one to
/// its first), so that nothing is left half way.
///
///     card.Add<Animator>()->AddClip({"In", {Track::Scale(body, {{0, 0}, {0.4f, 1, Ease::OutBack}})}});
class Animator : public Component
{
public:
    Animator() = default;
    /// Starts with that clip, and returns to it whenever it is activated.
    explicit Animator(AnimationClip defaultClip);

    float Speed = 1;

    Animator& AddClip(AnimationClip clip);
    Animator& SetDefaultClip(std::string name);
    /// Names the clips that a bool plays when it turns true and false.
    Animator& AddBool(std::string name, std::string whenTrue, std::string whenFalse = {});

    /// Plays the clip of that name from its start, in this frame or as soon as the animator is active.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Back to the first pose of the default clip, with no trigger waiting.
    void Rewind();
    /// Jumps within the current clip: to put copies of one loop out of step.
    void SetTime(float seconds) { _time = seconds; }

    const std::deque<AnimationClip>& Clips() const { return _clips; }
    /// Null when none has been played.
    const AnimationClip* CurrentClip() const { return _current ? &_clips[*_current] : nullptr; }

    void OnCreated() override;
    void OnDeactivated() override;
    void Animate() override;

private:
    struct Switch
    {
        std::string WhenTrue, WhenFalse;
        bool Value = false;
    };

    std::optional<std::size_t> IndexOf(std::string_view name) const;
    void Play(std::optional<std::size_t> clip);
    void Pose(float time);

    std::deque<AnimationClip> _clips;
    /// Of each clip, which stays as it was added.
    std::vector<float> _lengths;
    std::map<std::string, Switch, std::less<>> _bools;
    std::string _defaultClip;
    std::optional<std::size_t> _current;
    std::optional<std::size_t> _triggered;
    float _time = 0;
    bool _isPlaying = false;
};

}
