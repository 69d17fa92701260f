#include "account/first_time/layout/screen_parts.h"

#include "account/controls/default_button.h"
#include "framework/layout/canvas_helper.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr Vec2 CARD_SIZE{1640, 1280};
constexpr float TEXT_WIDTH = 1440;
constexpr Insets FIELD_BORDER{60};

}

Builder BuildScreenCard(Builder root, BaseScreenView& screen, Color rim, std::string_view sticker)
{
    const Builder fitted = root.Child("Fit").Size(CARD_SIZE).With<ScaleToFit>();
    const Builder card = PopIn(fitted.Child("Card").Offset(0, -10).Size(CARD_SIZE).Fill(CardStyle(rim)));
    Sway(card.Child("Sticker").Offset(0, 20, Top).Size(280).Art(fmt::format("first_time/{}", sticker)), 5);
    screen._btnGoBack = SafeArea(root).Child("BtnBack").At(TopLeft, MARGIN).Size(240).Art("buttons/back").Button();
    return card;
}

Builder Row(Builder card, std::string name, float top, Vec2 size)
{
    return card.Child(std::move(name)).At(Top, top).Size(size);
}

Ref<Text> BuildHeading(Builder card)
{
    return Row(card, "Title", 115, {TEXT_WIDTH, 160}).Label("", HEADING_TEXT.Sized(125));
}

Ref<Text> BuildHint(Builder card, float top)
{
    return Row(card, "Hint", top, {TEXT_WIDTH, 84}).Label("", BODY_TEXT.Tinted(Palette::Lighter(Palette::INK, 0.2f)));
}

Ref<Text> BuildWarning(Builder card, float top)
{
    const TextStyle style = BODY_TEXT.Sized(54).Tinted(Palette::Darker(Palette::RED, 0.15f));
    return Row(card, "Warning", top, {TEXT_WIDTH, 80}).Label("", style);
}

PictureButton MainButton(Builder object, std::string_view color)
{
    return SpritePill(object.With<DefaultButton>(), color);
}

PictureButton BuildContinueButton(Builder card, std::string_view color)
{
    return MainButton(card.Child("BtnContinue").At(Bottom, 45).Size(760, 230), color);
}

SpritePtr FieldSprite()
{
    return ShippedArt("first_time/field", FIELD_BORDER);
}

SpritePtr WarningFieldSprite()
{
    return ShippedArt("first_time/field_warning", FIELD_BORDER);
}

Ref<InputField> BuildField(Builder object, ContentType type, int characterLimit)
{
    object.Add<Image>(FieldSprite())->Type = ImageType::Sliced;
    const bool isCode = type == ContentType::Integer;
    const TextStyle lettering{.Face = Font::OpenSansSemiBold,
                              .Size = isCode ? 120.0f : 72.0f,
                              .Tint = Palette::INK,
                              .Align = isCode ? TextAlign::Center : TextAlign::Left};
    return InputField::Build(
        object,
        {.Type = type, .CharacterLimit = characterLimit, .Lettering = lettering, .Padding{isCode ? 20.0f : 60.0f, 12}});
}

}
