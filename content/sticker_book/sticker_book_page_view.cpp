/*
 * Runs the sticker book page, which shows one collection at a time. ApplyAllSprites picks the
 * collection and sends two requests, for the opened collections and for the owned stickers; their
 * replies may come in either order and set the lock and the slots. Owned stickers not yet seen are
 * queued and revealed singly, each closing of the reveal panel starting the next. ClearPage resets
 * all this before another collection is shown, and its counter makes replies to earlier requests
 * count for nothing.
 */
#include "content/sticker_book/sticker_book_page_view.h"

#include "app/audio/audio_system.h"
#include "app/canvas/canvas_controller.h"
#include "app/ioc_container.h"
#include "app/loading/loading_screen.h"
#include "app/log/qv_debug.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/texts/language_manager.h"
#include "framework/safe_raise.h"
#include "host/device/device.h"

namespace Moonpebble::inline Pages
{
namespace
{

Ref<IStickerSystem> StickerSystem()
{
    return IocContainer::Instance()->StickerProgressSystem;
}

}

void StickerBookPageView::OnCreated()
{
    PageView::OnCreated();
    _btnClose->Clicked.Add(this, [this] {
        PlayClickSound();
        SafeRaise(CloseClicked);
    });
    // Only the pair in use is active, so wiring both pairs lets a change of layout keep the arrows working.
    for (const Ref<Button>& left : {_btnArrowLeftMobile, _btnArrowLeftTablet})
        left->Clicked.Add(this, [this] { Turn(-1); });
    for (const Ref<Button>& right : {_btnArrowRightMobile, _btnArrowRightTablet})
        right->Clicked.Add(this, [this] { Turn(1); });
    // This also fires after the child has opened an owned sticker by a tap; the queue then simply
    // goes on from its front.
    _animationPanelView->OnHide.Add(this, &StickerBookPageView::ShowAnimationForNewElements);
}

void StickerBookPageView::ApplyModels(ModelPtr model, std::shared_ptr<StickerBookDataContainer> franchiseModel)
{
    // Has to be set first, since ApplyAllSprites reads FranchiseModel without a null check.
    FranchiseModel = std::move(franchiseModel);
    ApplyModel(std::move(model));
}

void StickerBookPageView::Show()
{
    PageView::Show();
    UpdateLoadingState();
    Object()->SetAsLastSibling();
}

void StickerBookPageView::Hide()
{
    // Clearing makes replies that are still on their way stale, so they cannot fill the slots or
    // start a reveal on a hidden page.
    ClearPage();
    PageView::Hide();
    Object()->SetAsFirstSibling();
}

void StickerBookPageView::OnModelChanged()
{
    ClearPage();
    PageView::OnModelChanged();
}

void StickerBookPageView::ClearPage()
{
    // Outdates the callbacks made by WhileShown. One made at count 3 finds 4 after the child turns
    // the page, and is dropped.
    ++_timesCleared;
    _reveal.Stop();
    _queueForDisplay.clear();
    for (const Ref<StickerElement>& slot : _stickerElements)
    {
        // Reveal waits for a picture to be present, so one left from the last collection would let
        // it start with the wrong sticker.
        slot->ImgOriginal()->Sprite = nullptr;
        slot->ImgOriginal()->SetObjectActive(false);
        // Slots are reused and Init adds a tap handler. Without this a slot would gather handlers,
        // and a silhouette could still answer taps meant for an earlier sticker.
        slot->Clear();
    }
}

template <class Reply>
Callback<const Reply&> StickerBookPageView::WhileShown(void (StickerBookPageView::*handler)(const Reply&))
{
    return {this, [this, handler, asked = _timesCleared](const Reply& reply) {
                if (asked == _timesCleared)
                    (this->*handler)(reply);
            }};
}

void StickerBookPageView::ApplyAllSprites()
{
    // Brings the stored number into range: 7 with four collections becomes 3. With no collections
    // the upper bound is -1 and the result 0.
    _shownIndex = std::max(std::min(FranchiseModel->NumberCollection, CollectionCount() - 1), 0);
    ShowArrows();
    if (_stickerElements.empty())
        return QvDebug::LogError("List with stickers is empty");
    // Index 0 does not exist here, and TargetCollection would throw. ShowArrows has already run
    // and hidden both arrows.
    if (CollectionCount() == 0)
        return;

    TxtTitle->SetValue(LanguageManager::GetText(TargetCollection().Name));
    StickerSystem()->GetCollections(WhileShown(&StickerBookPageView::OnCollectionsReceived));
    StickerSystem()->GetStickers(TargetCollection().StringId, WhileShown(&StickerBookPageView::OnStickerReceived));
}

void StickerBookPageView::ShowArrows()
{
    const bool isMobile = IocContainer::Instance()->MainCanvas->DeviceType() == DeviceResolutionType::Mobile;
    for (const Ref<Button>& unused : isMobile ? std::array{_btnArrowLeftTablet, _btnArrowRightTablet}
                                              : std::array{_btnArrowLeftMobile, _btnArrowRightMobile})
        unused->SetObjectActive(false);
    _btnArrowLeft = isMobile ? _btnArrowLeftMobile : _btnArrowLeftTablet;
    _btnArrowRight = isMobile ? _btnArrowRightMobile : _btnArrowRightTablet;
    // At either end the arrow leading out is hidden, which keeps Turn in range. With three
    // collections, index 2 shows the left arrow alone.
    _btnArrowLeft->SetObjectActive(_shownIndex > 0);
    _btnArrowRight->SetObjectActive(_shownIndex + 1 < CollectionCount());
}

void StickerBookPageView::Turn(int step)
{
    IocContainer::Instance()->Audio->PlaySound(TurnSound);
    // Counts from the index shown, not from the stored number, which may be out of range: a stored
    // 7 shown as 3 turns left to 2.
    FranchiseModel->NumberCollection = _shownIndex + step;
    OnModelChanged();
}

void StickerBookPageView::OnCollectionsReceived(const IStickerSystem::CollectionList& opened)
{
    // Without a list only the first collection counts as open. A list that arrives empty is an
    // answer, and locks the first one too.
    const bool isOpen =
        opened ? std::ranges::count(*opened, TargetCollection().StringId, &ServerCollectionInfoModel::CollectionId) > 0
               : _shownIndex == 0;
    _lockPanel->SetActive(!isOpen);
}

void StickerBookPageView::OnStickerReceived(const IStickerSystem::StickerList& list)
{
    // The child's stickers are known to the server alone.
    if (!list && !Service<Device>().IsInternetReachable())
        IocContainer::Instance()->PopUpSystem->OpenNoInternetConnectionPopUp({});
    // A missing list is treated as owning nothing, so the page still shows its silhouettes.
    const auto owned = list.value_or(std::vector<ServerStickerInfoModel>());
    const std::vector<CollectionElement>& stickers = TargetCollection().Stickers;
    for (std::size_t index = 0; index < _stickerElements.size(); ++index)
    {
        StickerElement& slot = *_stickerElements[index];
        // Slots beyond the collection are hidden: seven stickers leave slots 7, 8 and 9 unused.
        slot.SetObjectActive(index < stickers.size());
        if (index >= stickers.size())
            continue;

        const CollectionElement& sticker = stickers[index];
        const std::string id = std::to_string(sticker.Id);
        const auto entry = std::ranges::find(owned, id, &ServerStickerInfoModel::stringId);
        const bool isOwned = entry != owned.end();
        slot.Init(id, _animationPanelView, isOwned);
        // ClearPage leaves the rarity card's picture alone, so it is emptied here lest the old
        // card show until the new one is set.
        slot.ImgBackground()->Sprite = nullptr;
        slot.ImgBackground()->SetObjectActive(true);
        slot.ImgOriginal()->SetObjectActive(true);
        ApplySprite(slot.ImgOriginal(), isOwned ? sticker.StickerImage : sticker.SilhouetteImage);
        ApplySprite(slot.ImgBackground(), GetUrlForStickerFromRarity(sticker.Rarity));
        // A sticker without a picture address stays out: Reveal would wait for its picture without
        // end and hold up those behind it.
        if (isOwned && !entry->isSeen && !sticker.StickerImage.empty())
            _queueForDisplay.push_back(id);
    }
    UpdateLoadingState();
    ShowAnimationForNewElements();
}

// Reads the first config entry only. Without one, or for a rarity not named here, the address is
// empty.
std::string StickerBookPageView::GetUrlForStickerFromRarity(std::string_view rarity) const
{
    if (FranchiseModel->Config.empty())
        return {};
    const CollectionConfigData& config = FranchiseModel->Config.front();
    return rarity == "common"      ? config.CommonStickerBackgroundImage
           : rarity == "rare"      ? config.RareStickerBackgroundImage
           : rarity == "legendary" ? config.LegendaryStickerBackgroundImage
                                   : std::string();
}

void StickerBookPageView::ShowAnimationForNewElements()
{
    // Stops a reveal that is still waiting, so that two never run side by side. Queued ids come
    // from the slots filled in OnStickerReceived, which is why the search result is used
    // unchecked.
    _reveal.Stop();
    if (!_queueForDisplay.empty())
        _reveal = StartRoutine(Reveal(
            *std::ranges::find(_stickerElements, _queueForDisplay.front(), [](const auto& slot) { return slot->Id; })));
}

Routine StickerBookPageView::Reveal(Ref<StickerElement> slot)
{
    // A sticker is revealed once, so it must not happen without its picture or behind the loading screen.
    while (!slot->ImgOriginal()->Sprite || IocContainer::Instance()->LoadingScreen->IsShowed())
        AWAIT(NextFrame());
    // The collection and id are copied, as the page may have turned by the time the panel calls
    // back. Until then the id stays queued, so a restart begins with the same sticker.
    slot->Show({this, [this, collection = TargetCollection().StringId, id = slot->Id] {
                    StickerSystem()->PutSticker(collection, id, {}, true);
                    std::erase(_queueForDisplay, id);
                }});
}

}
