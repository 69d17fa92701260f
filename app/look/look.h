#pragma once

#include "host/ui/text.h"
#include "host/ui/ui.h"

// What all screens share: the palette, the text styles, the usual controls and the usual motion.

namespace Moonpebble::inline AppLayer
{

namespace Palette
{
inline constexpr Color BLUE = Color::Hex(0x2F9BF0), TEAL = Color::Hex(0x1FBFB8), GREEN = Color::Hex(0x55C23C);
inline constexpr Color YELLOW = Color::Hex(0xFFC928), ORANGE = Color::Hex(0xFF8F2B), RED = Color::Hex(0xF4524D);
inline constexpr Color PINK = Color::Hex(0xF763A8), PURPLE = Color::Hex(0x8F62E8), GREY = Color::Hex(0x9AA8BC);
inline constexpr Color INK = Color::Hex(0x27386B), CREAM = Color::Hex(0xFFF8E7), PLUM = Color::Hex(0x30104A);
inline constexpr Color SHADOW = PLUM.WithAlpha(0.3f);
/// Over the page, behind a pop-up.
inline constexpr Color DIM = Color::Hex(0x1B1440, 0.68f);

inline Color Darker(Color color, float amount = 0.35f)
{
    return Lerp(color, PLUM, amount);
}

inline Color Lighter(Color color, float amount = 0.35f)
{
    return Lerp(color, Colors::WHITE, amount);
}
}

/// In canvas units: about 2 cm on a tablet.
inline constexpr float CHILD_BUTTON = 220;
inline constexpr float MARGIN = 50;

/// White letters with a rim, for use over scenery.
inline constexpr TextStyle TITLE_TEXT{.Face = Font::Boogaloo,
                                      .Size = 130,
                                      .BestFit = true,
                                      .Outline{Palette::INK, 11},
                                      .Shadow{Palette::SHADOW, {0, -10}}};
/// These two stand on cream.
inline constexpr TextStyle HEADING_TEXT{.Face = Font::Boogaloo, .Size = 110, .Tint = Palette::INK, .BestFit = true};
inline constexpr TextStyle BODY_TEXT{.Face = Font::OpenSansSemiBold, .Size = 58, .Tint = Palette::INK, .BestFit = true};

/// A cream board with a coloured rim.
PanelStyle CardStyle(Color rim = Palette::BLUE);

/// A shipped picture that covers the parent, whatever its shape.
Builder Backdrop(Builder parent, std::string_view art);

struct LabelledButton
{
    Ref<Moonpebble::Button> Button;
    Ref<Text> Label;
};

/// Makes the object, at the size that it has, a glossy pill with a label.
LabelledButton PillButton(Builder object, Color color = Palette::GREEN, std::string label = {});

// Motion that runs by itself while the object is active. Place the object first; `phase` is a share of the period.

Builder Bob(Builder object, float height = 16, float period = 2.6f, float phase = 0);
Builder Sway(Builder object, float degrees = 4, float period = 3, float phase = 0);
Builder Pulse(Builder object, float scale = 1.07f, float period = 1.4f, float phase = 0);
/// Clockwise.
Builder Spin(Builder object, float period);
/// Grows into place each time it is activated.
Builder PopIn(Builder object, float delay = 0);

/// One burst each, played with `ParticleSystem::Play`.
ParticleStyle Confetti(int count = 70);
ParticleStyle Sparkles(int count = 24);
/// A loop of glints all over the object.
ParticleStyle Twinkles(float rate = 8);

}
