/*
 * Lays out the parents' pages with chained builders: a root with its background, a board, rows of
 * fields and corner buttons. Positions are offsets from the parent's middle or top edge with y
 * growing upwards, so distances downwards are negated. Footnote reads back the placement of a
 * field, so the field has to be placed before its footnote is built.
 */
#include "account/common/account_look.h"

#include "account/common/account_page.h"
#include "app/texts/language_manager.h"
#include "framework/layout/canvas_helper.h"

namespace Moonpebble::inline Pages
{
namespace
{

Builder Corner(Builder parent, std::string name, Vec2 corner)
{
    return SafeArea(parent).Child(std::move(name)).At(corner, 40).Size(PARENT_BUTTON);
}

}

void BuildPageRoot(Builder root, AccountPage& page)
{
    // AccountPage::InitWith puts the record's picture into Background, so this has to run before
    // it.
    page.Background = root.Stretch().Blocker().Child("Background").Stretch().Picture(Fit::Cover)->Object();
}

Builder Board(Builder parent, Vec2 size, Color rim, std::string_view leftFriend, std::string_view rightFriend)
{
    constexpr float FRIEND = 350, SINK = 45;
    const Builder board = parent.Child("Board").Size(size).Fill(CardStyle(rim));
    if (!leftFriend.empty())
    {
        // The mirroring sits on a child of its own, apart from the fitted square that ScaleToFit
        // governs.
        const Builder left = BesideBoard(parent, "LeftFriend", size, true, FRIEND, SINK).Child("LeftFriend").Stretch();
        // The cast is drawn facing left.
        left.Object()->Place().SetScale({-1, 1});
        Bob(left.Art(leftFriend), 12);
        const Builder right = BesideBoard(parent, "RightFriend", size, false, FRIEND, SINK).Child("RightFriend");
        Bob(right.Stretch().Art(rightFriend), 12, 2.6f, 0.5f);
    }
    return board;
}

Builder BesideBoard(Builder parent, std::string name, Vec2 board, bool isOnTheLeft, float side, float sink)
{
    constexpr float GAP = 24, SCREEN_EDGE = 10;
    // Both are measured from the parent's middle. For a board 1000 high, a sink of 45 and a side
    // of 350, bottom is -545 and the place's top edge lies at -195, so the place is 350 high
    // whatever the parent's height.
    const float inner = board.x / 2 + GAP, bottom = -board.y / 2 - sink;
    const Insets room = isOnTheLeft ? Insets{SCREEN_EDGE, -(bottom + side), inner, bottom}
                                    : Insets{inner, -(bottom + side), SCREEN_EDGE, bottom};
    // Anchor and pivot share the lower corner next to the board, so a square that shrinks keeps
    // its gap and its ground line.
    const Vec2 towardsTheBoard = isOnTheLeft ? BottomRight : BottomLeft;
    const Builder fit = parent.Child(name + "Place")
                            .Span({isOnTheLeft ? 0.0f : 0.5f, 0.5f}, {isOnTheLeft ? 0.5f : 1.0f, 0.5f}, room)
                            .Child("Fit")
                            .At(towardsTheBoard)
                            .Size(side)
                            .Pivot(towardsTheBoard);
    fit.With<ScaleToFit>();
    return fit;
}

Builder Row(Builder parent, std::string name, float top, Vec2 size, float x)
{
    return parent.Child(std::move(name)).Offset(x, -top - size.y / 2, Top).Size(size);
}

Ref<Button> CornerButton(Builder parent, std::string name, Vec2 corner)
{
    return ContentButton(Corner(parent, std::move(name), corner));
}

void AddWayOut(Builder parent, const Ref<AccountPage>& page)
{
    Corner(parent, "BtnBack", TopLeft).Art("buttons/back").Button()->Clicked.Add(page, &AccountPage::Leave);
}

Ref<InputField> Field(Builder object, ContentType type, int characterLimit)
{
    object.Picture();
    return InputField::Build(object, {.Type = type,
                                      .CharacterLimit = characterLimit,
                                      .Lettering = PARENT_TEXT.Aligned(TextAlign::Left),
                                      .Padding{44, type == ContentType::MultiLine ? 26.0f : 12.0f}});
}

Builder Footnote(const Ref<InputField>& field, Builder parent, std::string name, const TextStyle& style)
{
    const Placement& place = field->Place();
    // The field's bottom edge as a distance below the parent's top. A Row 130 high at top 200 has
    // its centre at -265, and 65 + 265 gives 330.
    const float top = place.Size().y / 2 - place.AnchoredPosition().y;
    return Row(parent, std::move(name), top, {place.Size().x - 80, 54}, place.AnchoredPosition().x)
        .With<Text>("", style);
}

void AlignByScript(const Ref<Text>& label)
{
    // Judges the script by the label's present value, so it has to be called after the text is
    // set.
    if (label->Style().Align != TextAlign::Center)
        label->SetAlign(LanguageManager::IsHebrew(label->Value()) ? TextAlign::Right : TextAlign::Left);
}

}
