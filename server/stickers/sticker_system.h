#pragma once

#include <memory>
#include <optional>

#include "host/core/event.h"
#include "server/cms/sticker_book_data.h"
#include "server/requests/base_response.h"

namespace Moonpebble::inline Backend
{

/// A collection that the user has opened.
struct ServerCollectionInfoModel
{
    std::string CollectionId;
    std::string AppUserId;
};

/// A sticker that the user owns.
struct ServerStickerInfoModel
{
    bool isSeen = false;
    /// The sticker's `Id` in decimal.
    std::string stringId;
};

class IStickerSystem
{
public:
    /// No list: the request failed.
    using CollectionList = std::optional<std::vector<ServerCollectionInfoModel>>;
    using StickerList = std::optional<std::vector<ServerStickerInfoModel>>;

    Event<const CollectionElement&> OnStickerOpened;

    virtual ~IStickerSystem() = default;

    virtual std::shared_ptr<StickerBookDataContainer> FranchiseModel() const = 0;
    virtual void Init(std::shared_ptr<StickerBookDataContainer> data) = 0;

    /// Opens the first collection for a user who has none; when that fails there is no call.
    virtual void GetCollections(Callback<const CollectionList&> collections) = 0;
    /// A reply that is no list gives no call.
    virtual void GetStickers(const std::string& idCollection, Callback<const StickerList&> stickers) = 0;
    virtual void PutSticker(const std::string& idCollection, const std::string& idSticker,
                            Callback<const BaseResponseWithData&> callback, bool isSeen) = 0;
};

}
