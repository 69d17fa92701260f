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

Outbox& Deliveries()
{
    return Service<AccountOutbox>();
}

template <class T>
Delivery JsonDelivery(std::string url, const T& body)
{
    return {.Url = std::move(url), .Body = Json::Write(body, Json::Mapping::Attributes)};
}

}

void StickerProgressSystem::OnCreated()
{
    Deliveries().SetCourier(STICKER_DRAW, {this, &StickerProgressSystem::CarryDraw});
    Deliveries().Changed.Add(this, &StickerProgressSystem::HoldBarsWhileStickersAreOwed);
}

// The book asks for both lists at once, and neither must overtake a sticker on its way.
void StickerProgressSystem::GetCollections(Callback<const CollectionList&> collections)
{
    Deliveries().AfterFlush({this, [this, collections] { RequestCollections(collections); }});
}

void StickerProgressSystem::GetStickers(const std::string& idCollection, Callback<const StickerList&> stickers)
{
    const auto onReply = [stickers](const BaseResponseWithData& reply) {
        if (const auto list = ConvertJson<StickerList>(reply); list || !reply.IsSuccess())
            SafeRaise(stickers, list);
    };
    Deliveries().AfterFlush({this, [this, url = GetStickersUrl(idCollection), onReply] { Get(url, {this, onReply}); }});
}

void StickerProgressSystem::PutSticker(const std::string& idCollection, const std::string& idSticker,
                                       ReplyCallback callback, bool isSeen)
{
    const auto answer = [callback](const HttpResponse& response) {
        SafeRaise(callback, response.Failed()
                                ? BaseResponseWithData{.HttpStatus = response.Status, .Error = response.Error}
                                : BaseResponseWithData{.HttpStatus = response.Status, .JsonData = response.Body});
    };
    Deliveries().Add(JsonDelivery(GetStickersUrl(idCollection), ServerStickerInfoModel{isSeen, idSticker}),
                     {this, answer});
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
    Deliveries().Add(JsonDelivery(GetLink(), JuiceData{.value = {.userScore = value, .actualStars = stars}}));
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
    view->HoldFull(IsStickerOwed());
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

void StickerProgressSystem::OnJuiceBarUpdate(IJuiceBarView& view)
{
    const int full = StarsForJuiceBar();
    const int points = view.CurrentPoints();
    const int stars = points >= full ? points - full : points;
    auto progress = UserProgress();
    const int gained = stars - progress.actualStars;
    progress.userScore += gained < 0 ? gained + full : gained;
    progress.actualStars = stars;
    UserDataManager::Instance()->SetProgress(progress);
}

ModelClientServer::Progress StickerProgressSystem::WithPointsOnTheirWay(ModelClientServer::Progress fromServer)
{
    const std::string url = GetLink();
    for (const Delivery& waiting : Deliveries().Waiting())
        if (waiting.Kind.empty() && waiting.Url == url)
            if (const auto points = Json::Read<JuiceData>(waiting.Body, Json::Mapping::Attributes))
            {
                fromServer.userScore += points->value.userScore;
                fromServer.actualStars = points->value.actualStars;
            }
    return fromServer;
}

void StickerProgressSystem::JuiceBarFilledUp()
{
    Deliveries().Add({.Kind = STICKER_DRAW, .Url = GetStickerCollectionsUrl()});
}

void StickerProgressSystem::CarryDraw(const Delivery& draw, Callback<const Outbox::Step&> done)
{
    const std::string collectionsUrl = draw.Url;
    const auto onOpened = [this, collectionsUrl, done](const BaseResponseWithData& reply) {
        const auto opened = ConvertJson<CollectionList>(reply);
        if (!opened || opened->empty())
            return done({});
        DrawFrom(collectionsUrl, opened->size() - 1, done);
    };
    const auto onCollections = [this, collectionsUrl, done, onOpened](const BaseResponseWithData& reply) {
        const auto collections = ConvertJson<CollectionList>(reply);
        if (!collections)
            return done({});
        if (!collections->empty())
            return DrawFrom(collectionsUrl, collections->size() - 1, done);
        if (const CollectionData* first = GetCollection(0))
            Send(Outbox::InTime(
                     JsonPost(collectionsUrl, Json::Write(CollectionId{first->StringId}, Json::Mapping::Attributes))),
                 {this, onOpened});
        else
            done({.Outcome = Outbox::Handover::Taken});
    };
    Send(Outbox::InTime(HttpRequest::Get(collectionsUrl)), {this, onCollections});
}

void StickerProgressSystem::DrawFrom(const std::string& collectionsUrl, std::size_t index,
                                     Callback<const Outbox::Step&> done)
{
    // The draw may be one of a user who has logged out since.
    if (collectionsUrl == GetStickerCollectionsUrl())
        _currentCollectionProgressIndex = index;
    const CollectionData* collection = GetCollection(index);
    const CollectionElement* drawn =
        collection ? GetRandomSticker(*collection, _franchiseModel->Config.at(0), IsUserGuest()) : nullptr;
    if (!drawn)
    {
        Log::Warning("No sticker can be drawn from collection " + std::to_string(index));
        return done({.Outcome = Outbox::Handover::Taken});
    }

    const std::string stickersUrl = collectionsUrl + '/' + Url::EscapeSegment(collection->StringId) + "/stickers";
    const auto onOwned = [this, stickersUrl, done, sticker = *drawn](const BaseResponseWithData& reply) {
        const auto owned = ConvertJson<StickerList>(reply);
        if (!owned)
            return done({});
        const std::string id = std::to_string(sticker.Id);
        const bool isDuplicate = std::ranges::count(*owned, id, &ServerStickerInfoModel::stringId) > 0;
        done({.Outcome = Outbox::Handover::Taken,
              .Then = {JsonDelivery(stickersUrl, ServerStickerInfoModel{isDuplicate, id})}});
        SafeRaise(OnStickerOpened, sticker);
        UpdateStatus();
    };
    Send(Outbox::InTime(HttpRequest::Get(stickersUrl)), {this, onOwned});
}

bool StickerProgressSystem::IsStickerOwed()
{
    const std::string url = GetStickerCollectionsUrl();
    return std::ranges::any_of(Deliveries().Waiting(), [&](const Delivery& waiting) {
        return waiting.Kind == STICKER_DRAW && waiting.Url == url;
    });
}

void StickerProgressSystem::HoldBarsWhileStickersAreOwed()
{
    const bool isOwed = IsStickerOwed();
    for (const Ref<IJuiceBarView>& view : _juiceBars)
        if (view)
            view->HoldFull(isOwed);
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
