/*
 * Makes the shared panels, buttons, motions and particle settings. The idle motions build a track
 * and pass it to Looping, which attaches the animator and returns the same builder for chaining.
 * PopIn attaches a clip that isn't set to loop, and the particle functions only return settings
 * for the caller to use.
 */
#include "app/look/look.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

Builder Looping(Builder object, Track track, float phase)
{
    // Read before the track is moved into the clip. The track needs at least one key, and the last
    // one sets the period.
    const float period = track.Keys.back().Time;
    object.Add<Animator>(AnimationClip{.Name = "Idle", .Tracks{std::move(track)}, .Loops = true})
        ->SetTime(phase * period);
    return object;
}

Curve ThereAndBack(float from, float to, float period)
{
    // Ends on the value it began with, so the loop has no jump. Bob's defaults give 0, then 16 at
    // 1.3 seconds, then 0 at 2.6.
    return {{0, from}, {period / 2, to}, {period, from}};
}

}

PanelStyle CardStyle(Color rim)
{
    return {.Fill = Palette::CREAM,
            .FillBottom = Color::Hex(0xFFEFCF),
            .Radius = 90,
            .Border{rim, 22},
            .Shadow{Palette::SHADOW, {0, -22}, 50}};
}

Builder Backdrop(Builder parent, std::string_view art)
{
    return parent.Child("Backdrop").Stretch().With<Image>(ShippedArt(art), Fit::Cover);
}

LabelledButton PillButton(Builder object, Color color, std::string label)
{
    using namespace Palette;
    // All measures below come from this height, so the object must have its size by now; a later
    // resize leaves them as they are. A height of 200 gives a shadow 15 lower, letters of 104 and
    // an outline of 6.4.
    const float height = object.Object()->Place().Size().y;
    object.Fill({.Fill = Lighter(color, 0.22f),
                 .FillBottom = color,
                 .Radius = PanelStyle::ROUND,
                 .Shadow{Darker(color), {0, -height * 0.075f}, 0}});
    object.Child("Gloss")
        .Span({0, 0.52f}, {1, 0.93f}, {height * 0.2f, 0})
        .Fill({.Fill = Colors::WHITE.WithAlpha(0.4f), .FillBottom = Colors::CLEAR, .Radius = PanelStyle::ROUND});

    const TextStyle style{
        .Face = Font::Boogaloo, .Size = height * 0.52f, .BestFit = true, .Outline{Darker(color), height * 0.032f}};
    return {object.Button(),
            object.Child("Label").Stretch({height * 0.3f, height * 0.08f}).Add<Text>(std::move(label), style)};
}

Builder Bob(Builder object, float height, float period, float phase)
{
    return Looping(object, Track::Y(object, ThereAndBack(0, height, period)), phase);
}

Builder Sway(Builder object, float degrees, float period, float phase)
{
    // Swings to both sides of zero, so phase 0 starts at one extreme and not upright.
    return Looping(object, Track::Angle(object, ThereAndBack(-degrees, degrees, period)), phase);
}

Builder Pulse(Builder object, float scale, float period, float phase)
{
    return Looping(object, Track::Scale(object, ThereAndBack(1, scale, period)), phase);
}

Builder Spin(Builder object, float period)
{
    // A turn of -360 degrees ends where it began, and the linear ease keeps the speed even across
    // the seam.
    return Looping(object, Track::Angle(object, {{0, 0}, {period, -360, Ease::Linear}}), 0);
}

Builder PopIn(Builder object, float delay)
{
    constexpr float GROW_TIME = 0.35f;
    // With a delay of 0.2 the object grows from 0.6 at 0.2 seconds to full size at 0.55,
    // overshooting a little on the way. It is opaque by about 0.32, so the overshoot is seen.
    return object.With<Animator>(
        AnimationClip{"In",
                      {Track::Scale(object, {{delay, 0.6f}, {delay + GROW_TIME, 1, Ease::OutBack}}),
                       Track::Alpha(object, {{delay, 0}, {delay + GROW_TIME / 3, 1}})}});
}

ParticleStyle Confetti(int count)
{
    using namespace Palette;
    // The directions fan out evenly around 90 degrees, straight up, and gravity then pulls the
    // pieces back down.
    return {.Tints{BLUE, TEAL, GREEN, YELLOW, ORANGE, RED, PINK, PURPLE},
            .Burst = count,
            .Life{1.6f, 2.6f},
            .Size{28, 48},
            .Speed{700, 2200},
            .Direction{20, 160},
            .Spin{-400, 400},
            .Gravity{0, -1100},
            .Drag = 1.8f,
            .Sway = 24};
}

ParticleStyle Sparkles(int count)
{
    return {.Sprites{ShippedArt("particles/sparkle"), ShippedArt("particles/star")},
            .Tints{Colors::WHITE, Palette::YELLOW, Palette::Lighter(Palette::YELLOW)},
            .Burst = count,
            .Life{0.6f, 1},
            .Size{55, 110},
            .Speed{400, 1200},
            .Drag = 3,
            .EndScale = 0.3f};
}

ParticleStyle Twinkles(float rate)
{
    // Loops and plays on activation, so callers such as BuildSplash just attach it and make no
    // Play call.
    return {.Sprites{ShippedArt("particles/sparkle")},
            .Tints{Colors::WHITE, Palette::Lighter(Palette::YELLOW)},
            .Rate = rate,
            .Loops = true,
            .PlaysOnActivation = true,
            .Life{1, 2},
            .Size{30, 75},
            .Speed{0, 20},
            .Spin{-40, 40},
            .EndScale = 0.4f};
}

}
