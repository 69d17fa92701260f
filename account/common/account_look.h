#pragma once

#include "app/look/content_button.h"
#include "app/look/look.h"
#include "host/ui/input_field.h"

// The pieces that the parents' pages are drawn from. Their pictures come with the record.

namespace Moonpebble::inline Pages
{

class AccountPage;

inline constexpr float PARENT_BUTTON = 190;
inline constexpr float FIELD_HEIGHT = 130;
inline constexpr TextStyle PARENT_TEXT{.Tint = Palette::INK};
inline constexpr TextStyle WARNING_TEXT{.Size = 38, .Tint = Color::Hex(0xD3302B), .Align = TextAlign::Left};

/// Makes the object the page's root, with its background.
void BuildPageRoot(Builder root, AccountPage& page);
/// A cream board in the middle, with a friend on either side.
Builder Board(Builder parent, Vec2 size, Color rim, std::string_view leftFriend, std::string_view rightFriend);
/// A square of that side beside a board of that size in the middle of `parent`, its bottom `sink` below the board's:
/// smaller where the screen leaves less room, and never over the board. Its place is called NAMEPlace.
Builder BesideBoard(Builder parent, std::string name, Vec2 board, bool isOnTheLeft, float side, float sink);
/// A child across the middle of the parent, whose top edge is that far below the parent's.
Builder Row(Builder parent, std::string name, float top, Vec2 size, float x = 0);

Ref<Button> CornerButton(Builder parent, std::string name, Vec2 corner);
/// For a page whose record has no button that leaves it.
void AddWayOut(Builder parent, const Ref<AccountPage>& page);
Ref<InputField> Field(Builder object, ContentType type, int characterLimit = 0);
/// A line under a field.
Builder Footnote(const Ref<InputField>& field, Builder parent, std::string name, const TextStyle& style = WARNING_TEXT);

/// A label that is not centred stands at the side where its script begins.
void AlignByScript(const Ref<Text>& label);

}
