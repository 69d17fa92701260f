#pragma once

#include "app/look/look.h"

// What the developer panels and scenes are drawn with.
namespace Moonpebble::inline AppLayer::DeveloperLook
{

inline constexpr TextStyle CAPTION = BODY_TEXT.Sized(48).Aligned(TextAlign::Left);
inline constexpr float CONTROL_HEIGHT = 120;

/// Makes the object a night sky with a titled card on it, and gives the room below the title, of that size.
Builder Board(Builder root, std::string title, Vec2 size);
/// On the corner of the card that `Board` gave this room of.
Ref<Button> CloseButton(Builder body);
/// A white inset on a card.
Builder Well(Builder object);
/// Makes the object a row of controls from the left, or around the middle.
Builder Row(Builder object, Vec2 alignment = MiddleLeft);

// Each of these adds a control to a row.
void Caption(Builder row, std::string text, float width);
LabelledButton Action(Builder row, std::string name, std::string label, float width, Color color = Palette::GREEN);
Ref<InputField> Field(Builder row, std::string name, std::string_view value, float width);
Ref<Dropdown> Choice(Builder row, std::string name, std::vector<std::string> options, float width);

}
