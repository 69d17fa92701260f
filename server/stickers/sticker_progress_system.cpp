#include "server/stickers/sticker_progress_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/json/mapping.h"
#include "server/requests/model_client_server_constants.h"
#include "server/stickers/sticker_draw.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble
{

inline namespace Backend
{

struct CollectionId
{
    std::string stringId;
};

struct JuiceData
{
    ModelClientServer::Progress value;
    std::string field = "progress";
};

}

JSON_RECORD(ServerCollectionInfoModel, (CollectionId, "stringId"), (AppUserId, "appUserId"))
JSON_RECORD(ServerStickerInfoModel, isSeen, stringId)
JSON_RECORD(CollectionId, stringId)
JSON_RECORD(JuiceData, value, field)

namespace
{

template <class List>
List ConvertJson(const BaseResponseWithData& reply)
{
    return reply.GetParsedData<typename List::value_type>(Json::Mapping::Attributes);
}

ModelClientServer::Progress& UserProgress()
{
    return UserDataManager::Instance()->Progress();
}

}

void StickerProgressSystem::GetCollections(Callback<const CollectionList&> collections)
{
    RepostWon();
    AfterReposts({this, [this, collections] { RequestCollections(collections); }});
}

void StickerProgressSystem::GetStickers(const std::string& idCollection, Callback<const StickerList&> stickers)
{
    const auto onReply = [stickers](const BaseResponseWithData& reply) {
        if (const auto list = ConvertJson<StickerList>(reply); list || !reply.IsSuccess())
            SafeRaise(stickers, list);
    };
    // The book asks for both lists at once, and this one must not overtake a sticker on its way.
    AfterReposts({this, [this, url = GetStickersUrl(idCollection), onReply] { Get(url, {this, onReply}); }});
}

void StickerProgressSystem::PutSticker(const std::string& idCollection, const std::string& idSticker,
                                       ReplyCallback callback, bool isSeen)
{
    Post(GetStickersUrl(idCollection), ServerStickerInfoModel{isSeen, idSticker}, std::move(callback));
}

void StickerProgressSystem::AddPointsToJuiceBars(int value)
{
    if (value == 0)
        return;
    for (const auto snapshot = _juiceBars; const Ref<IJuiceBarView>& view : snapshot)
        if (view)
            view->AddPoints(value);

    const int full = StarsForJuiceBar();
    const int stars = std::clamp(value < full ? UserProgress().actualStars : value - full, 0, full);
    Log::Info(fmt::format("[JuiceBar]:\n actual progress: {0}\nuser score : {1}", stars, value));
    Post(GetLink(), JuiceData{.value = {.userScore = value, .actualStars = stars}});
}

void StickerProgressSystem::UnRegisterJuiceBar(const Ref<IJuiceBarView>& view)
{
    if (std::erase(_juiceBars, view) > 0 && view)
        view->Dispose();
}

void StickerProgressSystem::RegisterJuiceBar(const Ref<IJuiceBarView>& view)
{
    std::erase(_juiceBars, Ref<IJuiceBarView>());
    if (std::ranges::count(_juiceBars, view) > 0 || view->IsInitialized() || StarsForJuiceBar() == 0)
        return;
    _juiceBars.push_back(view);
    view->Initialize({.currentValue = UserProgress().actualStars, .maxValue = StarsForJuiceBar()},
                     {this, &StickerProgressSystem::OnJuiceBarUpdate},
                     {this, &StickerProgressSystem::JuiceBarFilledUp});
}

std::string StickerProgressSystem::GetStickerCollectionsUrl()
{
    return ModelClientServerConstants::API_GETEWAY_WITH_EMPTY_ROOT() + "v2/appuser/" + Url::EscapeSegment(UserId()) +
           "/stickersCollections";
}

std::string StickerProgressSystem::GetStickersUrl(const std::string& idCollection)
{
    return GetStickerCollectionsUrl() + '/' + Url::EscapeSegment(idCollection) + "/stickers";
}

const CollectionData* StickerProgressSystem::GetCollection(std::size_t index) const
{
    return _franchiseModel && index < _franchiseModel->Collections.size() ? &_franchiseModel->Collections[index]
                                                                          : nullptr;
}

// Without a sticker book there are no bars; a book that asks for no stars fills its bar with each one.
int StickerProgressSystem::StarsForJuiceBar() const
{
    const bool isSet = _franchiseModel && !_franchiseModel->Config.empty();
    return isSet ? std::max(_franchiseModel->Config.front().StarsForJuiceBar, 1) : 0;
}

void StickerProgressSystem::RequestCollections(Callback<const CollectionList&> collections)
{
    const auto onReply = [this, collections](const BaseResponseWithData& reply) {
        const auto list = ConvertJson<CollectionList>(reply);
        if (list)
            _currentCollectionProgressIndex = list->empty() ? 0 : list->size() - 1;
        if (list && list->empty())
            PutCollection(0, collections);
        else
            SafeRaise(collections, list);
    };
    Get(GetStickerCollectionsUrl(), {this, onReply});
}

void StickerProgressSystem::PutCollection(std::size_t index, Callback<const CollectionList&> opened)
{
    const auto onReply = [opened](const BaseResponseWithData& reply) {
        if (const auto list = ConvertJson<CollectionList>(reply))
            SafeRaise(opened, list);
    };
    if (const CollectionData* collection = GetCollection(index))
        Post(GetStickerCollectionsUrl(), CollectionId{collection->StringId}, {this, onReply});
}

void StickerProgressSystem::PostWon(std::vector<WonSticker> stickers, Callback<> then)
{
    if (stickers.empty())
    {
        SafeRaise(then);
        return;
    }
    const auto onReply = [this, stickers, then](const BaseResponseWithData& reply) {
        if (!reply.IsSuccess())
            _unposted.push_back(stickers.front());
        PostWon({stickers.begin() + 1, stickers.end()}, then);
    };
    Post(stickers.front().Url, stickers.front().Sticker, {this, onReply});
}

void StickerProgressSystem::RepostWon()
{
    const auto finish = [this] {
        if (--_repostsUnderWay == 0)
            for (const Callback<>& waiting : std::exchange(_afterReposts, {}))
                SafeRaise(waiting);
    };
    ++_repostsUnderWay;
    PostWon(std::exchange(_unposted, {}), {this, finish});
}

void StickerProgressSystem::AfterReposts(Callback<> then)
{
    _repostsUnderWay > 0 ? _afterReposts.push_back(std::move(then)) : SafeRaise(then);
}

void StickerProgressSystem::OnJuiceBarUpdate(IJuiceBarView& view)
{
    const int full = StarsForJuiceBar();
    const int points = view.CurrentPoints();
    const int stars = points >= full ? points - full : points;
    auto& progress = UserProgress();
    const int gained = stars - progress.actualStars;
    progress.userScore += gained < 0 ? gained + full : gained;
    progress.actualStars = stars;
}

void StickerProgressSystem::JuiceBarFilledUp()
{
    GetCollections({this, &StickerProgressSystem::DrawSticker});
}

void StickerProgressSystem::DrawSticker()
{
    const CollectionData* collection = GetCollection(_currentCollectionProgressIndex);
    const CollectionElement* drawn =
        collection ? GetRandomSticker(*collection, _franchiseModel->Config.at(0), IsUserGuest()) : nullptr;
    if (!drawn)
        return;

    const auto onOwned = [this, url = GetStickersUrl(collection->StringId),
                          sticker = *drawn](const StickerList& owned) {
        if (!owned)
            return;
        const std::string id = std::to_string(sticker.Id);
        const bool isDuplicate = std::ranges::count(*owned, id, &ServerStickerInfoModel::stringId) > 0;
        const auto announce = [this, sticker] {
            SafeRaise(OnStickerOpened, sticker);
            UpdateStatus();
        };
        PostWon({{url, {isDuplicate, id}}}, {this, announce});
    };
    GetStickers(collection->StringId, {this, onOwned});
}

void StickerProgressSystem::UpdateStatus()
{
    GetCollections({this, [this](const CollectionList& opened) {
                        if (opened && !opened->empty())
                            OpenNextIfComplete(opened->size() - 1);
                    }});
}

void StickerProgressSystem::OpenNextIfComplete(std::size_t index)
{
    const auto onOwned = [this, index](const StickerList& owned) {
        if (!owned)
            return;
        const bool opensNext = owned->size() >= COUNT_ELEMENTS_AT_THE_COLLECTION && GetCollection(index + 1);
        _franchiseModel->NumberCollection = static_cast<int>(opensNext ? index + 1 : index);
        if (opensNext)
            PutCollection(index + 1);
    };
    if (const CollectionData* collection = GetCollection(index))
        GetStickers(collection->StringId, {this, onOwned});
}

}
