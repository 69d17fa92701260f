/*
 * Reveals a won sticker in two steps. `Show` makes the box, the sticker and the two buttons
 * invisible and sees to the sticker's picture; once that is there, `ShowPresent` fades the box in.
 * A tap on the present hides it, fades in the sticker and grows the buttons, which raise their
 * event and close the pop-up.
 */
#include "content/rewards/you_got_sticker_pop_up_view.h"

#include "app/ioc_container.h"
#include "app/texts/language_manager.h"
#include "framework/resources/resource_system.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float PRESENT_FADE_TIME = 0.3f;
constexpr float SHAKE_TIME = 1, SHAKE_STRENGTH = 0.7f;
constexpr float STICKER_DELAY = 0.3f, STICKER_FADE_TIME = 0.8f;
constexpr float TO_COLLECTION_DELAY = 0.8f, EXIT_DELAY = 1.3f, BUTTON_GROW_TIME = 0.5f;

}

void YouGotStickerPopUpView::OnModelChanged()
{
    _txtTitle->SetValue(LanguageManager::GetText(Model()->GetTitle()));
}

void YouGotStickerPopUpView::Show()
{
    MoonPebblePopUpViewBase::Show();
    ImgPresent->Tint = _imgSticker->Tint = Colors::CLEAR;
    _btnExit->Place().SetScale(0);
    _btnToCollection->Place().SetScale(0);
    ApplyStickerSprite(Model()->StickerSpriteUrl(), {this, &YouGotStickerPopUpView::ShowPresent});
}

void YouGotStickerPopUpView::SetSubscription(bool on)
{
    MoonPebblePopUpViewBase::SetSubscription(on);
    _btnPresent->Clicked.Subscribe(on, this, &YouGotStickerPopUpView::OnPresentClicked);
    _btnToCollection->Clicked.Subscribe(on, this, &YouGotStickerPopUpView::OnToCollectionClicked);
    _btnExit->Clicked.Subscribe(on, this, &YouGotStickerPopUpView::OnExitClicked);
}

void YouGotStickerPopUpView::ApplyStickerSprite(const std::string& url, Callback<> callback)
{
    // Without a picture the callback still runs, so that the box appears and the pop-up can be
    // gone through.
    if (url.empty())
        return callback();
    const Ref<IResourceSystem> resources = IocContainer::Instance()->Resources;
    // When the load is done the method runs again, and goes on below once the resource is there.
    // The lambda keeps its own copy of `url`, as the reference may not last that long.
    if (!resources->HaveResource(url, ResourceType::Sprite))
        return resources->LoadSprite(url, true, {this, [this, url, callback] { ApplyStickerSprite(url, callback); }});
    _imgSticker->Sprite = resources->GetSprite(url);
    // Must follow the sprite, from which the size is taken.
    _imgSticker->SetNativeSize();
    callback();
}

void YouGotStickerPopUpView::ShowPresent()
{
    Fade(ImgPresent, 1, PRESENT_FADE_TIME);
    ShakeScale(ImgPresent->Object(), SHAKE_TIME, SHAKE_STRENGTH);
}

void YouGotStickerPopUpView::OnPresentClicked()
{
    _btnPresent->SetObjectActive(false);
    _openPresentEffect->Play();
    PlaySound(OpenPresentSound);
    // Counted from the tap, the sticker fades in from 0.3 to 1.1 s, the collection button grows
    // from 0.8 to 1.3 s, and only then the exit, until 1.8 s.
    Fade(_imgSticker, 1, STICKER_FADE_TIME).Delayed(STICKER_DELAY);
    ScaleTo(_btnToCollection->Object(), 1, BUTTON_GROW_TIME).Eased(Ease::OutBack).Delayed(TO_COLLECTION_DELAY);
    ScaleTo(_btnExit->Object(), 1, BUTTON_GROW_TIME).Eased(Ease::OutBack).Delayed(EXIT_DELAY);
}

void YouGotStickerPopUpView::OnToCollectionClicked()
{
    SafeRaise(ToCollectionClicked);
    ClosePopUp();
}

void YouGotStickerPopUpView::OnExitClicked()
{
    SafeRaise(ExitClicked);
    ClosePopUp();
}

}
