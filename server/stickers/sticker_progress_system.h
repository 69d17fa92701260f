#pragma once

#include <deque>
#include <functional>
#include <set>

#include "server/outbox/outbox.h"
#include "server/requests/base_request_api_system.h"
#include "server/requests/model_client_server.h"
#include "server/stickers/earned_record.h"
#include "server/stickers/juice_bar_system.h"
#include "server/stickers/sticker_system.h"

namespace Moonpebble::inline Backend
{

/// Stars fill juice bars, a full bar wins a sticker, and a full collection opens the next. Without a usable
/// configuration the bars stay unregistered and nothing is won.
///
/// What the server must take (the points, the stickers won and seen, and the draws of the stickers that full bars have
/// won) goes through the account's outbox the moment it is earned, so that none of it is lost when the server cannot be
/// reached or the app ends. The bars show the account's `EarnedRecord`, and keep no count of their own.
class StickerProgressSystem final : public BaseRequestApiSystem, public IStickerSystem, public IJuiceBarSystem
{
public:
    static constexpr std::size_t COUNT_ELEMENTS_AT_THE_COLLECTION = 8;

    /// Set by the scene: guests draw with chances of their own.
    std::function<bool()> IsUserGuest;

    std::shared_ptr<StickerBookDataContainer> FranchiseModel() const override { return _franchiseModel; }
    /// The draws that wait for it are carried now.
    void Init(std::shared_ptr<StickerBookDataContainer> data) override;
    void GetCollections(Callback<const CollectionList&> collections) override;
    void GetStickers(const std::string& idCollection, Callback<const StickerList&> stickers) override;
    void PutSticker(const std::string& idCollection, const std::string& idSticker, ReplyCallback callback,
                    bool isSeen) override;

    /// Records the points at once, with a draw for each bar that they fill, and moves every registered bar.
    void AddPointsToJuiceBars(int value) override;
    void UnRegisterJuiceBar(const Ref<IJuiceBarView>& view) override;
    void RegisterJuiceBar(const Ref<IJuiceBarView>& view, int pointsToCome = 0) override;

    void OnCreated() override;

private:
    /// A bar on the screen, and the fills among the points that it is still to be shown.
    struct RegisteredBar
    {
        Ref<IJuiceBarView> View;
        int FillsToCome = 0;
    };

    static std::string GetStickerCollectionsUrl();
    static std::string GetStickersUrl(const std::string& idCollection);
    static EarnedRecord& Record();
    /// The current account's: the server's count with what its outbox still holds.
    static ModelClientServer::Progress UserProgress() { return Record().Progress(); }

    /// Null beyond the configuration.
    const CollectionData* GetCollection(std::size_t index) const;
    int StarsForJuiceBar() const;

    void RequestCollections(Callback<const CollectionList&> collections);
    void PutCollection(std::size_t index, Callback<const CollectionList&> opened = {});

    /// A full bar wins a sticker once the server has told which stickers the user owns: until then the bars stay full.
    /// The draw is the same at each try, and wins a sticker that the user does not own while the collection has one.
    void CarryDraw(const Delivery& draw, Callback<const Outbox::Step&> done);
    void DrawFrom(const Delivery& draw, std::size_t index, Callback<const Outbox::Step&> done);

    /// A bar is held full while a sticker that it has shown the fill of is owed.
    void HoldBarsWhileStickersAreOwed();
    void InitializeBar(RegisteredBar& bar, int pointsToCome);
    void ReloadBars();
    void JuiceBarFilledUp(IJuiceBarView& view);
    /// Each sticker drawn for a fill of this run is told once a bar has shown that fill.
    void AnnounceWon();
    void UpdateStatus();
    void OpenNextIfComplete(std::size_t index);

    std::shared_ptr<StickerBookDataContainer> _franchiseModel;
    std::size_t _currentCollectionProgressIndex = 0;
    std::vector<RegisteredBar> _juiceBars;
    /// The keys of the draws given in this run, the stickers drawn for them and the fills shown, not yet told.
    std::set<std::string> _drawsOfThisRun;
    std::deque<CollectionElement> _drawnToTell;
    int _fillsShownToTell = 0;
};

}
