/*
 * Supplies the parts shared by the first-time flow and the pop-ups: pills, links, cards and
 * sentences made of separate items. Sentence attaches a ReadingOrder that remembers which way its
 * items stand, and OrderForReading compares it with each new text, so a row is turned round only
 * when the direction changes.
 */
#include "account/controls/controls.h"

#include "app/texts/language_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

struct ReadingOrder : Component
{
    bool IsRightToLeft = false;
};

}

void SetText(const Ref<Text>& label, std::string_view text)
{
    label->SetValue(LanguageManager::GetText(text));
}

SpritePtr PillSprite(std::string_view color)
{
    return ShippedArt(fmt::format("buttons/pill_{}", color), {100, 0});
}

PictureButton SpritePill(Builder object, std::string_view color)
{
    constexpr float SPRITE_HEIGHT = 200;
    // Read at once, so the object needs its size before this call. A height of 220 gives a sprite
    // scale of 1.1 and lettering of 96.8.
    const float height = object.Object()->Place().Size().y;
    const auto face = object.Add<Image>(PillSprite(color));
    face->Type = ImageType::Sliced;
    face->UnitsPerPixel = height / SPRITE_HEIGHT;

    const TextStyle style{.Face = Font::Boogaloo,
                          .Size = height * 0.44f,
                          .BestFit = true,
                          .Shadow{Palette::PLUM.WithAlpha(0.45f), {0, -height * 0.022f}}};
    // The deeper inset below lifts the label: at a height of 220 it is 26.4 above and 44 below, so
    // the text's centre sits 8.8 above the pill's.
    const Insets rim{height * 0.4f, height * 0.12f, height * 0.4f, height * 0.2f};
    return {{object.Button(), object.Child("Label").Stretch(rim).Label("", style)}, face};
}

Builder Sentence(Builder parent)
{
    return parent.Child("Sentence")
        .Size(parent.Object()->Place().Size())
        .With<SizeFitter>(Axis::Horizontal)
        .With<LineLayout>(LineStyle{.Spacing = 16, .StretchAcross = true})
        .With<ScaleToFit>()
        .With<ReadingOrder>();
}

void OrderForReading(const Ref<SceneObject>& sentence, std::string_view text)
{
    bool& isRightToLeft = sentence->GetComponent<ReadingOrder>()->IsRightToLeft;
    const bool isHebrew = LanguageManager::IsHebrew(text);
    // Stores the new direction and stops if it is the old one; otherwise a second Hebrew text
    // would turn the row back.
    if (std::exchange(isRightToLeft, isHebrew) == isHebrew)
        return;
    for (const Ref<SceneObject>& item : sentence->Children())
    {
        // Sending each item to the front in turn reverses the row: A, B, C becomes B, A, C and
        // then C, B, A.
        item->SetAsFirstSibling();
        if (const auto padded = item->GetComponent<LineLayout>())
        {
            LineStyle style = padded->Style();
            // A gap after a word has to stay after it in reading order, so it changes sides with
            // the row.
            std::swap(style.Padding.Left, style.Padding.Right);
            padded->SetStyle(style);
        }
    }
}

Ref<Text> Words(Builder object, const TextStyle& style)
{
    // Neither wrapping nor shrinking, so that the label's width follows its text and the row can
    // be measured from it.
    return object.Label("", style.With(&TextStyle::Wraps, false).With(&TextStyle::BestFit, false));
}

LabelledButton Link(Builder object, const TextStyle& style)
{
    const Ref<Text> label = Words(object, style);
    object.Child("Underline")
        .Span({0, 0.5f}, {1, 0.5f}, {0, style.Size * 0.6f, 0, -style.Size * 0.68f})
        .Fill(style.Tint, 2);
    return {object.Button(), label};
}

Builder EmblemCard(Builder object, Color rim, std::string_view icon)
{
    // Centred on the card's top edge, so 110 of its 220 reach down into the card; a heading has to
    // start below that.
    const Builder emblem = object.Fill(CardStyle(rim)).Child("Emblem").Offset(0, 0, Top).Size(220);
    emblem.Fill({.Fill = Palette::Lighter(rim),
                 .FillBottom = rim,
                 .Radius = PanelStyle::ROUND,
                 .Border{Colors::WHITE, 12},
                 .Shadow{Palette::SHADOW}});
    Sway(emblem.Child("Icon").Size(130).Art(fmt::format("icons/{}", icon)), 6);
    return object;
}

Ref<Button> CornerCloseButton(Builder card)
{
    return card.Child("BtnClose").Offset(-45, -45, TopRight).Size(CHILD_BUTTON).Art("buttons/close").Button();
}

}
