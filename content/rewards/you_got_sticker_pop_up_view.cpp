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
    TxtTitle->SetValue(LanguageManager::GetText(Model()->GetTitle()));
}

void YouGotStickerPopUpView::Show()
{
    MoonPebblePopUpViewBase::Show();
    ImgPresent->Tint = ImgSticker->Tint = Colors::CLEAR;
    BtnExit->Place().SetScale(0);
    BtnToCollection->Place().SetScale(0);
    ApplyStickerSprite(Model()->StickerSpriteUrl(), {this, &YouGotStickerPopUpView::ShowPresent});
}

void YouGotStickerPopUpView::SetSubscription(bool on)
{
    MoonPebblePopUpViewBase::SetSubscription(on);
    BtnPresent->Clicked.Subscribe(on, this, &YouGotStickerPopUpView::OnPresentClicked);
    BtnToCollection->Clicked.Subscribe(on, this, &YouGotStickerPopUpView::OnToCollectionClicked);
    BtnExit->Clicked.Subscribe(on, this, &YouGotStickerPopUpView::OnExitClicked);
}

void YouGotStickerPopUpView::ApplyStickerSprite(const std::string& url, Callback<> callback)
{
    if (url.empty())
        return callback();
    const Ref<IResourceSystem> resources = IocContainer::Instance()->Resources;
    if (!resources->HaveResource(url, ResourceType::Sprite))
        return resources->LoadSprite(url, true, {this, [this, url, callback] { ApplyStickerSprite(url, callback); }});
    ImgSticker->Sprite = resources->GetSprite(url);
    ImgSticker->SetNativeSize();
    callback();
}

void YouGotStickerPopUpView::ShowPresent()
{
    Fade(ImgPresent, 1, PRESENT_FADE_TIME);
    ShakeScale(ImgPresent->Object(), SHAKE_TIME, SHAKE_STRENGTH);
}

void YouGotStickerPopUpView::OnPresentClicked()
{
    BtnPresent->SetObjectActive(false);
    OpenPresentEffect->Play();
    PlaySound(OpenPresentSound);
    Fade(ImgSticker, 1, STICKER_FADE_TIME).Delayed(STICKER_DELAY);
    ScaleTo(BtnToCollection->Object(), 1, BUTTON_GROW_TIME).Eased(Ease::OutBack).Delayed(TO_COLLECTION_DELAY);
    ScaleTo(BtnExit->Object(), 1, BUTTON_GROW_TIME).Eased(Ease::OutBack).Delayed(EXIT_DELAY);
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
