/*
 * Draws the developer panels from the app's shared look. Board makes the card and returns the room
 * inside it, Row turns an object into a line of controls, and the functions after it each add one
 * control to such a row. They go through Control, which gives them a common height and the width
 * asked for.
 */
#include "app/developer/developer_look.h"

namespace Moonpebble::inline AppLayer::DeveloperLook
{
namespace
{

constexpr float PADDING = 80, TITLE_HEIGHT = 210, GAP = 36;

// The size is given twice: once to the object itself, and once as a wish that the row's layout can
// read.
Builder Control(Builder row, std::string name, float width)
{
    return row.Child(std::move(name))
        .Size(width, CONTROL_HEIGHT)
        .With<LayoutElement>(LayoutElement::Wishes{.Width = width, .Height = CONTROL_HEIGHT});
}

}

Builder Board(Builder root, std::string title, Vec2 size)
{
    Backdrop(root.Stretch().Blocker(), "backgrounds/night");
    // The card is larger than `size` by just what the body is inset, so the body comes out at
    // `size`. For 1000 by 600 the card is 1160 by 890; taking off 80 on each side, 210 above and
    // 80 below leaves 1000 by 600.
    const Builder card = root.Child("Margins")
                             .Stretch(MARGIN)
                             .Child("Card")
                             .Size(size + Vec2(2 * PADDING, TITLE_HEIGHT + PADDING))
                             .With<ScaleToFit>()
                             .Fill(CardStyle(Palette::PURPLE));
    card.Child("Title").Edge(Top, 140, {PADDING, 45}).Label(std::move(title), HEADING_TEXT);
    return card.Child("Body").Stretch({PADDING, TITLE_HEIGHT, PADDING, PADDING});
}

Ref<Button> CloseButton(Builder body)
{
    // The offsets undo the insets that Board gave the body, 80 at the side and 210 at the top, and
    // add 30 to each, which makes -110 and -240. They hold only for a body that came from Board.
    return body.Child("BtnClose")
        .At(TopRight, {-PADDING - 30, -TITLE_HEIGHT - 30})
        .Size(180)
        .Art("buttons/close")
        .Button();
}

Builder Well(Builder object)
{
    return object.Fill({.Radius = 36, .Border{Palette::Lighter(Palette::GREY), 5}});
}

Builder Row(Builder object, Vec2 alignment)
{
    return object.With<LineLayout>(LineStyle{.Spacing = GAP, .Alignment = alignment});
}

void Caption(Builder row, std::string text, float width)
{
    Control(row, "Caption", width).Label(std::move(text), CAPTION);
}

LabelledButton Action(Builder row, std::string name, std::string label, float width, Color color)
{
    return PillButton(Control(row, std::move(name), width), color, std::move(label));
}

Ref<InputField> Field(Builder row, std::string name, std::string_view value, float width)
{
    const auto field = InputField::Build(Well(Control(row, std::move(name), width)),
                                         {.Lettering{.Size = 42, .Tint = Palette::INK, .Align = TextAlign::Left}});
    // Sets the starting value without telling listeners, so it is not taken for something typed.
    field->SetValueWithoutNotify(value);
    return field;
}

Ref<Dropdown> Choice(Builder row, std::string name, std::vector<std::string> options, float width)
{
    const Builder control = Well(Control(row, std::move(name), width));
    const auto dropdown = Dropdown::Build(control, CAPTION);
    dropdown->SetOptions(std::move(options));
    dropdown->Arrow->Texture = ShippedArt("icons/down")->Texture;
    dropdown->Arrow->Tint = Palette::INK;
    return dropdown;
}

}
