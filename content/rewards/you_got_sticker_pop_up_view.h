/*
 * Declares the pop-up in which a child opens a present to get a sticker, with its widgets public
 * so that code outside the class can assign them.
 */
#pragma once

#include "app/popups/moon_pebble_pop_up_view_base.h"
#include "app/popups/pop_up_models.h"
#include "host/scene/builder.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace Moonpebble::inline Pages
{

/// A gift box that the child taps open to find a sticker.
class YouGotStickerPopUpView : public MoonPebblePopUpViewBase<YouGotStickerModel>, public YouGotStickerEvents
{
public:
    Ref<Button> _btnPresent, _btnToCollection, _btnExit;
    Ref<Image> ImgPresent, _imgSticker;
    Ref<ParticleSystem> _openPresentEffect;
    AudioClipPtr OpenPresentSound;
    Ref<Text> _txtTitle;

    void Show() override;

protected:
    void OnModelChanged() override;
    void SetSubscription(bool on) override;

private:
    void ApplyStickerSprite(const std::string& url, Callback<> callback);
    void ShowPresent();
    void OnPresentClicked();
    void OnToCollectionClicked();
    void OnExitClicked();
};

// Returns nothing, unlike BuildStickerBookPage, so the caller gets no reference to the view from
// it.
void BuildYouGotStickerPopUp(Builder root);

}
