#pragma once

#include "account/controls/controls.h"
#include "account/first_time/base_screen_view.h"

// What the screens of the first-time flow have in common. Their canvas is 1668 units high and at least 2200 wide.

namespace Moonpebble::inline Pages
{

/// Gives the screen its back button and a card with that sticker on its upper edge. The card's parent may be moved.
Builder BuildScreenCard(Builder root, BaseScreenView& screen, Color rim, std::string_view sticker);

Ref<Text> BuildHeading(Builder card);
/// These three lie that far below the card's upper edge.
Ref<Text> BuildHint(Builder card, float top);
Ref<Text> BuildWarning(Builder card, float top);
Builder Row(Builder card, std::string name, float top, Vec2 size);

/// The way on, which the Enter key takes too. Place the object first.
PictureButton MainButton(Builder object, std::string_view color = "green");
PictureButton BuildContinueButton(Builder card, std::string_view color = "green");

SpritePtr FieldSprite();
SpritePtr WarningFieldSprite();
/// The field's object has an image.
Ref<InputField> BuildField(Builder object, ContentType type, int characterLimit);

Ref<BaseScreenView> BuildWelcomeScreen(Builder root);
Ref<BaseScreenView> BuildAgeScreen(Builder root);
Ref<BaseScreenView> BuildGenderScreen(Builder root);
Ref<BaseScreenView> BuildMoviesScreen(Builder root);
Ref<BaseScreenView> BuildEmailScreen(Builder root);
Ref<BaseScreenView> BuildVerificationScreen(Builder root);

}
