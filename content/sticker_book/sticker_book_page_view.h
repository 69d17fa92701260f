#pragma once

#include "app/page_views/page_view_base.h"
#include "content/sticker_book/sticker_element.h"
#include "host/audio/audio_clip.h"
#include "host/scene/builder.h"
#include "host/ui/text.h"
#include "server/stickers/sticker_system.h"

namespace Moonpebble::inline Pages
{

/// Shows one collection at a time, and reveals the stickers that the child has won but not seen.
class StickerBookPageView : public PageView<StickerBookDataContainer>
{
public:
    Event<> CloseClicked;
    std::vector<Ref<StickerElement>> _stickerElements;
    Ref<Button> _btnClose;
    Ref<Button> _btnArrowLeftMobile, _btnArrowRightMobile, _btnArrowLeftTablet, _btnArrowRightTablet;
    Ref<Text> TxtTitle;
    Ref<SceneObject> _lockPanel;
    Ref<AnimationPanelView> _animationPanelView;
    AudioClipPtr TurnSound;
    /// The model again, for the arrows to leave the page's number in.
    std::shared_ptr<StickerBookDataContainer> FranchiseModel;

    void ApplyModels(ModelPtr model, std::shared_ptr<StickerBookDataContainer> franchiseModel);
    void Show() override;
    void Hide() override;
    void OnCreated() override;

protected:
    void OnModelChanged() override;
    void ApplyAllSprites() override;

private:
    const CollectionData& TargetCollection() const { return FranchiseModel->Collections.at(_shownIndex); }
    int CollectionCount() const { return static_cast<int>(FranchiseModel->Collections.size()); }
    std::string GetUrlForStickerFromRarity(std::string_view rarity) const;

    void ClearPage();
    void ShowArrows();
    void Turn(int step);
    /// The handler is dropped when the page is cleared before the reply.
    template <class Reply>
    Callback<const Reply&> WhileShown(void (StickerBookPageView::*handler)(const Reply&));
    void OnCollectionsReceived(const IStickerSystem::CollectionList& opened);
    void OnStickerReceived(const IStickerSystem::StickerList& owned);
    void ShowAnimationForNewElements();
    Routine Reveal(Ref<StickerElement> slot);

    int _shownIndex = 0;
    int _timesCleared = 0;
    /// The ids of the stickers that are still to be revealed.
    std::vector<std::string> _queueForDisplay;
    RoutineHandle _reveal;
    /// The pair in use, which the device type chooses.
    Ref<Button> _btnArrowLeft, _btnArrowRight;
};

Ref<StickerBookPageView> BuildStickerBookPage(Builder root);

}
