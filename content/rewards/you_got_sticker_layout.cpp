/*
 * Builds the gift pop-up, inactive, and hands its widgets to a `YouGotStickerPopUpView`. Around
 * one middle point lie, from back to front, the rays, the glow, the sticker, the gift box and the
 * confetti, so the box is in front of the sticker until it is tapped.
 */
#include "content/rewards/reward_look.h"
#include "content/rewards/you_got_sticker_pop_up_view.h"
#include "host/audio/shipped_sound.h"

namespace Moonpebble::inline Pages
{

void BuildYouGotStickerPopUp(Builder root)
{
    const auto view = root.Named("YouGotStickerPopUp").Stretch().Blocker().Inactive().Add<YouGotStickerPopUpView>();
    view->CanvasGroup = root.Add<CanvasGroup>();
    view->OpenPresentSound = ShippedSound("fanfare");
    Backdrop(root, "rewards/party");

    const Builder middle = root.Child("Middle").Offset(0, -20);
    BuildRays(middle, 3200, 0.45f);
    Pulse(middle.Child("Glow").Size(1500).Art("glow").Tinted(Palette::Lighter(Palette::YELLOW, 0.55f)), 1.12f, 2.4f);
    root.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles(16));
    view->_txtTitle = BuildRibbon(PopIn(root.Child("Ribbon").Offset(0, -190, Top)), 1500);

    // `Prize` sways and keeps its size of 780, while the view gives the image inside it the native
    // size of its picture.
    const Builder sticker = Sway(middle.Child("Prize").Size(780)).Child("Sticker").Size(780);
    view->_imgSticker = sticker.With<ScaleToFit>(2).Add<Image>();

    // The hand shows where to tap even while the sticker's picture, and so the box, is still to come.
    const Builder present = middle.Child("BtnPresent").Size(820);
    view->_btnPresent = present.Button();
    // The sway is on `Wobble`, so that the view can shake the scale of `Box` by itself.
    view->ImgPresent = Sway(present.Child("Wobble"), 5, 1.1f).Child("Box").Size(820).Art("rewards/gift").Get<Image>();
    // A child of the button, so the hand vanishes with it on the tap.
    Pulse(PopIn(present.Child("Hint").Offset(300, -330), 1).Child("Hand").Size(300).Angle(25).Art("hand"), 0.82f, 0.9f);

    ParticleStyle confetti = Confetti(150);
    confetti.Direction = {0, 360};
    confetti.Speed = {600, 3200};
    view->_openPresentEffect = middle.Child("Confetti").Size(300).Add<ParticleSystem>(confetti);

    view->_btnToCollection =
        root.Child("BtnToCollection").Offset(0, 180, Bottom).Size(290).Art("buttons/stickers").Button();
    // The pivot is in the middle because the view scales the button up from 0: it grows from its
    // centre and not out of the corner.
    view->_btnExit =
        root.Child("BtnExit").At(TopRight, MARGIN).Size(CHILD_BUTTON).Pivot(Middle).Art("buttons/close").Button();
}

}
