#pragma once

#include <functional>

#include "server/requests/base_request_api_system.h"
#include "server/stickers/juice_bar_system.h"
#include "server/stickers/sticker_system.h"

namespace Moonpebble::inline Backend
{

/// Stars fill juice bars, a full bar wins a sticker, and a full collection opens the next. Without a usable
/// configuration the bars stay unregistered and nothing is won.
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

private:
    /// The address names the user who won it, who may have logged out by the time it arrives.
    struct WonSticker
    {
        std::string Url;
        ServerStickerInfoModel Sticker;
    };

    static std::string GetStickerCollectionsUrl();
    static std::string GetStickersUrl(const std::string& idCollection);

    /// Null beyond the configuration.
    const CollectionData* GetCollection(std::size_t index) const;
    int StarsForJuiceBar() const;

    void RequestCollections(Callback<const CollectionList&> collections);
    void PutCollection(std::size_t index, Callback<const CollectionList&> opened = {});
    /// One after another; those that fail are kept for the next time.
    void PostWon(std::vector<WonSticker> stickers, Callback<> then);
    void RepostWon();
    void AfterReposts(Callback<> then);

    void OnJuiceBarUpdate(IJuiceBarView& view);
    void JuiceBarFilledUp();
    void DrawSticker();
    void UpdateStatus();
    void OpenNextIfComplete(std::size_t index);

    std::shared_ptr<StickerBookDataContainer> _franchiseModel;
    std::size_t _currentCollectionProgressIndex = 0;
    std::vector<Ref<IJuiceBarView>> _juiceBars;
    /// Shown to the child, but not on the server yet.
    std::vector<WonSticker> _unposted;
    int _repostsUnderWay = 0;
    std::vector<Callback<>> _afterReposts;
};

}
