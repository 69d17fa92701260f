/*
 * Builds the four generic pop-ups and fills their fields with the created parts. Three share
 * BuildMessage, which picks one or two answer buttons by type; the scrolling one has its own
 * layout, and BuildCard makes the base of them all. Message text, pictures and click handlers come
 * later, from BuildPopup.
 */
#include "app/generic_popups/generic_popups.h"
#include "app/look/content_button.h"
#include "app/look/look.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr Vec2 CARD_SIZE{1400, 900};
constexpr Vec2 SCROLL_CARD_SIZE{1600, 1200};
constexpr Vec2 BUTTON_SIZE{500, 250};
constexpr float BUTTON_HEIGHT = 210;
constexpr Insets TEXT_INSETS{150, 120, 150, 350};

Ref<Button> AnswerButton(Builder button)
{
    return ContentButton(button.Size(BUTTON_SIZE));
}

/// The record brings the card's picture. A plain card lies under it, so that the text can be read without one.
Builder BuildCard(Builder root, BaseGenericPopUp& popup)
{
    // Starts hidden; Show turns it on.
    root.Named("GenericPopup").Stretch().Fill(Palette::DIM).Blocker().Inactive();
    const Builder card = PopIn(root.Child("Card").Size(CARD_SIZE));
    card.Child("Plain").Stretch(70).Fill(CardStyle());
    popup._background = card.Child("Background").Stretch().Picture()->Object();
    return card;
}

template <class Popup>
Ref<Popup> BuildMessage(Builder root)
{
    const auto popup = root.Add<Popup>();
    const Builder card = BuildCard(root, *popup);
    popup->_popupText = card.Child("Text").Stretch(TEXT_INSETS).Add<Text>("", BODY_TEXT);
    // Decided at compile time, since _btnCancel exists only from GenericPopupTwoButtons on. The
    // random-text pop-up derives from that class and so gets both buttons.
    if constexpr (std::derived_from<Popup, GenericPopupTwoButtons>)
    {
        // Offsets of -280 and 280 put the 500 wide buttons 560 apart, leaving a gap of 60.
        popup->_btnCancel = AnswerButton(card.Child("BtnCancel").Offset(-280, BUTTON_HEIGHT, Bottom));
        popup->_buttonOk = AnswerButton(card.Child("BtnOk").Offset(280, BUTTON_HEIGHT, Bottom));
    }
    else
        popup->_buttonOk = AnswerButton(card.Child("BtnOk").Offset(0, BUTTON_HEIGHT, Bottom));
    return popup;
}

}

Ref<GenericPopupOneButton> BuildGenericPopupOneButton(Builder root)
{
    return BuildMessage<GenericPopupOneButton>(root);
}

Ref<GenericPopupTwoButtons> BuildGenericPopupTwoButtons(Builder root)
{
    return BuildMessage<GenericPopupTwoButtons>(root);
}

Ref<GenericPopupRandomTextTwoButtons> BuildGenericPopupRandomText(Builder root)
{
    return BuildMessage<GenericPopupRandomTextTwoButtons>(root);
}

Ref<GenericPopupScrollButton> BuildGenericPopupScrollButton(Builder root)
{
    const auto popup = root.Add<GenericPopupScrollButton>();
    // Replaces the 1400 by 900 that BuildCard gave; the plain card and the picture stretch along.
    const Builder card = BuildCard(root, *popup).Size(SCROLL_CARD_SIZE);
    const Builder mask = card.Child("Mask").Stretch(TEXT_INSETS).Clipped();
    // It has its width before the text is measured.
    const Builder container = mask.Child("Container").Stretch();
    mask.Add<ScrollView>()->Content = popup->container = container;
    popup->mask = mask;

    // The height is 0 for now: FitText sets it once the message is known.
    const Builder text = container.Child("Text").Edge(Top, 0);
    popup->_popupText = text.Add<Text>("", BODY_TEXT);
    // Both side buttons are children of the text and hang 20 below its bottom edge, so they move
    // down as FitText makes it taller, and scroll with it.
    popup->buttonLeft = AnswerButton(text.Child("BtnLeft").Pivot(Top).Offset(-280, -20, Bottom));
    popup->buttonRight = AnswerButton(text.Child("BtnRight").Pivot(Top).Offset(280, -20, Bottom));
    // A child of the card, not of the container, so it stays in place while the text scrolls.
    popup->_buttonOk = AnswerButton(card.Child("BtnOk").Offset(0, BUTTON_HEIGHT, Bottom));
    return popup;
}

}
