/*
 * Builds the object trees of the consent pop-up and the text pop-up, and hands their parts to the
 * view classes. Labels start empty; the views fill them when their model changes. Both builders
 * make the card through PopUpWithCard and then set the view's public fields, which the view uses
 * without checking, so each field has to be assigned here.
 */
#include "account/consent/gdpr_pop_up_view.h"
#include "account/consent/terms_of_service_popup_view.h"
#include "account/controls/controls.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// The text pop-up lies exactly over the consent pop-up that opened it.
constexpr Vec2 CARD_SIZE{1960, 1160};

Ref<Text> BuildHeading(Builder card)
{
    return card.Child("Title").At(Top, 125).Size(1500, 160).Label("", HEADING_TEXT.Sized(120));
}

/// For a text that ends in spaces, which a label's width leaves out.
Ref<Text> BuildSpacedWords(Builder object, const TextStyle& style)
{
    // The padding on the right stands in for the trailing space: 28 for a size of 56. It sits on a
    // wrapper with a LineLayout because OrderForReading looks for one on each item when it swaps
    // the sides.
    object.With<LineLayout>(LineStyle{.Padding{0, 0, style.Size / 2, 0}, .StretchAcross = true});
    return Words(object.Child("Label"), style);
}

Ref<Toggle> BuildCheckBox(Builder object)
{
    // The tappable square is 170 wide, while the box drawn in it is 120, which leaves 25 of margin
    // on each side.
    const auto toggle = object.Size(170).Add<Toggle>();
    const Builder box = object.Child("Box").Size(120).Fill({.Radius = 32, .Border{Palette::TEAL, 10}});
    const Builder mark = PopIn(box.Child("Mark").Size(120).Fill(Palette::GREEN, 32));
    mark.Child("Icon").Size(104).Art("icons/check");
    toggle->CheckMark = mark;
    return toggle;
}

}

void BuildConsentPopUp(Builder root)
{
    const auto [view, card] = PopUpWithCard<GDPRPopUpView>(root.Named("ConsentPopUp"), CARD_SIZE);
    EmblemCard(card, Palette::TEAL, "parents");
    view->_txtTitle = BuildHeading(card);
    view->_txtDescription = card.Child("Description").At(Top, 295).Size(1620, 240).Label("", BODY_TEXT.Sized(62));

    // The rows are stacked by hand inside the card's 1160: the plate ends at 770, the notice runs
    // from 790 to 870, and the accept button begins at 1160 - 55 - 220 = 885. Making one taller
    // means moving the others.
    const Builder plate = card.Child("Agreement").At(Top, 570).Size(1760, 200).Fill(Colors::WHITE, 60);
    const Builder line = Sentence(plate.Child("Line").Size(1680, 200));
    const auto sentence = line.Get<LineLayout>();
    LineStyle unspaced = sentence->Style();
    // The words bring their own gaps, so the 16 that Sentence puts between items would come on top
    // of them.
    unspaced.Spacing = 0;
    sentence->SetStyle(unspaced);
    const TextStyle words = BODY_TEXT.Sized(56), link = words.Tinted(LINK_COLOR);
    // The check box has to stay a direct child of the line, since the view finds the sentence as
    // the toggle's parent.
    view->_tglBar = BuildCheckBox(line.Child("CheckBox"));
    view->_txtCheckBox = BuildSpacedWords(line.Child("Accept"), words);
    const auto privacy = Link(line.Child("BtnPrivacyPolicy"), link);
    view->_txtAnd = BuildSpacedWords(line.Child("And"), words);
    const auto terms = Link(line.Child("BtnTerms"), link);
    view->_btnPrivacyPolicy = privacy.Button;
    view->_txtPrivacyPolicy = privacy.Label;
    view->_btnEULA = terms.Button;
    view->_txtTermsOfService = terms.Label;

    const TextStyle notice = BODY_TEXT.Sized(46).Tinted(Palette::INK.WithAlpha(0.7f));
    view->_txtNotice = card.Child("Notice").At(Top, 790).Size(1620, 80).Label("", notice);
    const auto accept = SpritePill(card.Child("BtnAccept").At(Bottom, 55).Size(680, 220));
    // Accepting is this pop-up's way of closing, so the click arrives in OnCloseClicked, where the
    // tick is checked.
    view->CloseButtons = {accept.Button};
    view->_btnAccept = accept.Face;
    view->_txtAccept = accept.Label;
    view->_sprtBtnAcceptNorm = PillSprite("green");
    view->_sprtBtnAcceptExpr = PillSprite("grey");
}

void BuildTextPopUp(Builder root)
{
    const auto [view, card] = PopUpWithCard<TermsOfServicePopupView>(root.Named("TextPopUp"), CARD_SIZE);
    EmblemCard(card, Palette::BLUE, "document");
    view->CloseButtons = {CornerCloseButton(card)};
    view->_txtTitlePage = BuildHeading(card);

    const Builder sheet = card.Child("Sheet").Stretch({100, 310, 100, 90}).Fill(Colors::WHITE, 50);
    const Builder viewport = sheet.Child("Viewport").Stretch({70, 40, 100, 40}).Clipped();
    // The text grows downwards with its content while the viewport clips it, which gives the
    // scroll view something to move.
    const Builder text = viewport.Child("Description").Edge(Top, 0).With<SizeFitter>(Axis::Vertical);
    view->_txtDescription =
        text.Label("", {.Face = Font::OpenSans, .Size = 54, .Tint = Palette::INK, .Vertical = VerticalAlign::Top});

    // Hangs on the sheet, not the viewport, which clips its children and stops 100 short of the
    // sheet's right edge.
    const Builder track = sheet.Child("Scrollbar").Edge(MiddleRight, 22, {40, 50}).Fill(Palette::CREAM, 11);
    const auto scroll = viewport.Add<ScrollView>();
    scroll->Content = text;
    scroll->Bar = track.Add<Scrollbar>();
    scroll->Bar->Handle = track.Child("Handle").Stretch().Fill(Palette::Lighter(Palette::BLUE), 11);
}

}
