#include "app/popups/one_button_pop_up_view.h"

#include "app/look/look.h"
#include "app/texts/language_manager.h"
#include "host/audio/shipped_sound.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

/// Gives the place above the card's edge, where its emblem goes.
Builder BuildMessage(Builder root, Color rim)
{
    const auto view = root.Stretch().Blocker().Inactive().Add<OneButtonPopUpView>();
    view->CanvasGroup = root.Add<CanvasGroup>();
    view->_popInSound = ShippedSound("popup");

    const Builder card = PopIn(root.Child("Card").Offset(0, -50).Size(1400, 780).Fill(CardStyle(rim)));
    view->_txtDescription = card.Child("Description").Stretch({110, 190, 110, 270}).Add<Text>("", BODY_TEXT.Sized(64));
    const auto [button, label] = PillButton(card.Child("BtnOk").At(Bottom, 70).Size(560, 190));
    view->CloseButtons = {button};
    view->_txtButtonLabel = label;
    return card.Child("Emblem").Offset(0, 20, Top);
}

}

void OneButtonPopUpView::OnModelChanged()
{
    _txtButtonLabel->SetValue(LanguageManager::GetText(Model()->ButtonText));
    _txtDescription->SetValue(LanguageManager::GetText(Model()->Description));
}

void OneButtonPopUpView::PlayShowAnim(Callback<> callback)
{
    PlaySound(_popInSound);
    MoonPebblePopUpViewBase::PlayShowAnim(std::move(callback));
}

void BuildOneButtonPopUp(Builder root)
{
    Sway(BuildMessage(root.Named("OneButtonPopUp"), Palette::BLUE).Size(340).Art("mascot"));
}

void BuildNotLoadedPopUp(Builder root)
{
    // Like the no-internet pop-up, it may have to be read over the loading screen.
    root.Named("NotLoadedPopUp").Fill(Palette::DIM.WithAlpha(0.45f));
    Sway(BuildMessage(root, Palette::BLUE).Size(340).Art("mascot"));
}

void BuildNoInternetPopUp(Builder root)
{
    // It lies above the stack's dimmer and the loading screen, so it brings a dimmer of its own.
    root.Named("NoInternetPopUp").Fill(Palette::DIM.WithAlpha(0.45f));
    const Builder emblem = BuildMessage(root, Palette::ORANGE)
                               .Size(280)
                               .Fill({.Fill = Palette::YELLOW,
                                      .FillBottom = Palette::ORANGE,
                                      .Radius = PanelStyle::ROUND,
                                      .Border{Colors::WHITE, 14},
                                      .Shadow{Palette::SHADOW}});
    Pulse(emblem.Child("Icon").Size(170).Art("icons/offline"));
}

}
