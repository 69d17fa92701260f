/*
 * Wires the corner buttons of a menu page, which the layout must have built beforehand, and
 * requests the page's sounds. A sound button changes the muting in the audio manager, and which of
 * the two is shown is then read back from there, so the page keeps no flag of its own.
 */
#include "content/menu_page/menu_page.h"

#include "app/audio/audio_manager.h"
#include "app/signals/global_signals_manager.h"
#include "framework/safe_raise.h"
#include "host/json/mapping.h"
#include "host/ui/button.h"

namespace Moonpebble
{

JSON_RECORD(MenuPage::PageSounds, backgroundMusic, tap, carouselSwipe)
JSON_DERIVED(MenuPage::MenuPageData, PageRecords::BasePageData, background, btnSoundOn, btnSoundOff, sounds)

void MenuPage::BuildMenuButtons(const MenuPageData& data)
{
    _btnOpenStickerPage->Clicked.Add(
        this, [] { SafeRaise(GlobalSignalsManager::Instance().NavigationTo.NavigatePage, PageType::StickerBook); });
    BuildSoundButton(data.btnSoundOn, BtnSoundOn, true);
    BuildSoundButton(data.btnSoundOff, BtnSoundOff, false);
    RefreshSoundButtons();
}

void MenuPage::BuildSoundButton(const ButtonItem& item, const Ref<Button>& button, bool mutes)
{
    SetImageItem(item.image, button->Object());
    // The lambda holds its own copy of `item`, so the page data may go before a click. Muting
    // comes before the refresh, which reads the new state.
    button->Clicked.Add(this, [=, this] {
        AudioManager::Instance()->MuteBackground(mutes);
        RefreshSoundButtons();
        OnButtonItemClick(item);
    });
}

void MenuPage::RefreshSoundButtons() const
{
    const bool isMuted = AudioManager::Instance()->IsMuteBackground();
    BtnSoundOn->SetObjectActive(!isMuted);
    BtnSoundOff->SetObjectActive(isMuted);
}

void MenuPage::RequestSounds(const PageSounds& sounds)
{
    SetSoundItem(sounds.backgroundMusic, Model::Sound::BG);
    SetSoundItem(sounds.tap, Model::Sound::TAP);
    SetSoundItem(sounds.carouselSwipe, Model::Sound::SWIPE);
}

}
