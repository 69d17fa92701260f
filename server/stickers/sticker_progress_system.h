#pragma once

#include <functional>

#include "server/outbox/outbox.h"
#include "server/requests/base_request_api_system.h"
#include "server/requests/model_client_server.h"
#include "server/stickers/juice_bar_system.h"
#include "server/stickers/sticker_system.h"

namespace Moonpebble::inline Backend
{

/// Stars fill juice bars, a full bar wins a sticker, and a full collection opens the next. Without a usable
/// configuration the bars stay unregistered and nothing is won.
///
/// What the server must take (the points, the stickers won and seen, and the draws of the stickers that full bars have
/// won) goes through the account's outbox, so that none of it is lost when the server cannot be reached.
class StickerProgressSystem final : public BaseRequestApiSystem, public IStickerSystem, public IJuiceBarSystem
{
public:
    static constexpr std::size_t COUNT_ELEMENTS_AT_THE_COLLECTION = 8;

    /// Set by the scene: guests draw with chances of their own.
    std::function<bool()> IsUserGuest;

    std::shared_ptr<StickerBookDataContainer> FranchiseModel() const override { return _franchiseModel; }
    void Init(std::shared_ptr<StickerBookDataContainer> data) override { _franchiseModel = std::move(data); }
    void GetCollections(Callback<const CollectionList&> collections) override;
    void GetStickers(const std::string& idCollection, Callback<const StickerList&> stickers) override;
    void PutSticker(const std::string& idCollection, const std::string& idSticker, ReplyCallback callback,
                    bool isSeen) override;

    void AddPointsToJuiceBars(int value) override;
    void UnRegisterJuiceBar(const Ref<IJuiceBarView>& view) override;
    void RegisterJuiceBar(const Ref<IJuiceBarView>& view) override;

    /// What the outbox calls a sticker that a full bar has won but that is not drawn yet.
    static constexpr char STICKER_DRAW[] = "sticker draw";

    void OnCreated() override;

    /// The progress of the launch reply with the points added that the current user's outbox still holds.
    static ModelClientServer::Progress WithPointsOnTheirWay(ModelClientServer::Progress fromServer);

private:
    static std::string GetStickerCollectionsUrl();
    static std::string GetStickersUrl(const std::string& idCollection);

    /// Null beyond the configuration.
    const CollectionData* GetCollection(std::size_t index) const;
    int StarsForJuiceBar() const;

    void RequestCollections(Callback<const CollectionList&> collections);
    void PutCollection(std::size_t index, Callback<const CollectionList&> opened = {});

    /// A full bar wins a sticker once the server has told which stickers the user owns: until then the bars stay full.
    void CarryDraw(const Delivery& draw, Callback<const Outbox::Step&> done);
    void DrawFrom(const std::string& collectionsUrl, std::size_t index, Callback<const Outbox::Step&> done);
    /// To the current user: a draw of one who has logged out since holds nobody's bar.
    static bool IsStickerOwed();
    void HoldBarsWhileStickersAreOwed();

    void OnJuiceBarUpdate(IJuiceBarView& view);
    void JuiceBarFilledUp();
    void UpdateStatus();
    void OpenNextIfComplete(std::size_t index);

    std::shared_ptr<StickerBookDataContainer> _franchiseModel;
    std::size_t _currentCollectionProgressIndex = 0;
    std::vector<Ref<IJuiceBarView>> _juiceBars;
};

}
