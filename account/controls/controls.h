#pragma once

#include "app/look/look.h"

// What the first-time flow and the parents' pop-ups are made of.

namespace Moonpebble::inline Pages
{

inline constexpr Color LINK_COLOR = Color::Hex(0x1673CF);

/// Shows a text of the content.
void SetText(const Ref<Text>& label, std::string_view text);

struct PictureButton : LabelledButton
{
    Ref<Image> Face;
};

SpritePtr PillSprite(std::string_view color);
/// Makes the object, at the size that it has, a pill whose sprite can be changed.
PictureButton SpritePill(Builder object, std::string_view color = "green");

/// A row that is as wide as its items, and shrinks where its parent is narrower.
Builder Sentence(Builder parent);
/// Puts the items of a sentence, in the order of that text's script.
void OrderForReading(const Ref<SceneObject>& sentence, std::string_view text);
Ref<Text> Words(Builder object, const TextStyle& style);
/// Underlined words that can be tapped.
LabelledButton Link(Builder object, const TextStyle& style);

/// Makes the object a cream card, with a round emblem on its upper edge that shows the icon.
Builder EmblemCard(Builder object, Color rim, std::string_view icon);
Ref<Button> CornerCloseButton(Builder card);

/// Makes the root a pop-up with that view, and gives the place of its card, which shrinks to fit a narrow screen.
template <class View>
std::pair<Ref<View>, Builder> PopUpWithCard(Builder root, Vec2 size)
{
    const auto view = root.Stretch().Blocker().Inactive().Add<View>();
    view->CanvasGroup = root.Add<CanvasGroup>();
    const Builder fitted = root.Child("Room").Stretch({90, 150, 90, 50}).Child("Fit").Size(size).With<ScaleToFit>();
    return {view, PopIn(fitted.Child("Card").Size(size))};
}

}
