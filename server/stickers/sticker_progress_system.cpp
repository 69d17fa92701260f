/*
 * Turns earned points into bar fills and sticker draws, and keeps the bars on the screen, the
 * outbox and the server's collections in step. Points are recorded and their deliveries queued
 * first, and only then shown on the bars. A queued draw is carried by asking the server for the
 * opened collections and the owned stickers, picking one and handing its post back to the outbox.
 * A sticker is announced when both halves have arrived, its draw and a bar that has shown a fill,
 * in whichever order they come.
 */
#include "server/stickers/sticker_progress_system.h"

#include <algorithm>
#include <iterator>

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

// The body of the post that opens a collection.
struct CollectionId
{
    std::string stringId;
};

}

JSON_RECORD(ServerCollectionInfoModel, (CollectionId, "stringId"), (AppUserId, "appUserId"))
JSON_RECORD(ServerStickerInfoModel, isSeen, stringId)
JSON_RECORD(CollectionId, stringId)

namespace
{

// `List` is an optional vector, so its `value_type` is the vector itself. A reply that cannot be
// parsed thus stays distinct from an empty list.
template <class List>
List ConvertJson(const BaseResponseWithData& reply)
{
    return reply.GetParsedData<typename List::value_type>(Json::Mapping::Attributes);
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

/// The same numbers at each try of one draw, and others for every other draw.
RandomGenerator DrawGenerator(const Delivery& draw)
{
    std::uint64_t seed = 0xCBF29CE484222325;
    // The cast keeps bytes above 127 from being sign-extended where `char` is signed, which would
    // give another seed for the same draw. The multiplication wraps at 64 bits.
    for (const char c : draw.UserId + '/' + draw.Body)
        seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return RandomGenerator(seed);
}

}

void StickerProgressSystem::OnCreated()
{
    Deliveries().SetCourier(EarnedRecord::STICKER_DRAW, {this, &StickerProgressSystem::CarryDraw});
    Deliveries().Changed.Add(this, &StickerProgressSystem::HoldBarsWhileStickersAreOwed);
    Record().Reloaded.Add(this, &StickerProgressSystem::ReloadBars);
}

void StickerProgressSystem::Init(std::shared_ptr<StickerBookDataContainer> data)
{
    _franchiseModel = std::move(data);
    // The data must be in place before this: `CarryDraw` puts a draw off while there is no sticker
    // book.
    Deliveries().Flush();
}

EarnedRecord& StickerProgressSystem::Record()
{
    return Service<EarnedRecord>();
}

// The book asks for both lists at once, and neither must overtake a sticker on its way.
void StickerProgressSystem::GetCollections(Callback<const CollectionList&> collections)
{
    Deliveries().AfterFlush({this, [this, collections] { RequestCollections(collections); }});
}

void StickerProgressSystem::GetStickers(const std::string& idCollection, Callback<const StickerList&> stickers)
{
    const auto onReply = [stickers](const BaseResponseWithData& reply) {
        // A failed request is passed on as an empty optional, while a successful reply that does
        // not parse gives no call.
        if (const auto list = ConvertJson<StickerList>(reply); list || !reply.IsSuccess())
            SafeRaise(stickers, list);
    };
    // The URL is built now and not after the flush, so the request keeps the user for whom it was
    // made.
    Deliveries().AfterFlush({this, [this, url = GetStickersUrl(idCollection), onReply] { Get(url, {this, onReply}); }});
}

void StickerProgressSystem::PutSticker(const std::string& idCollection, const std::string& idSticker,
                                       ReplyCallback callback, bool isSeen)
{
    // Gives the outbox's answer the shape of an ordinary reply: the error on failure, the body as
    // JSON otherwise.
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
    std::vector<Delivery> earned = Record().Earn(value, StarsForJuiceBar(), GetStickerCollectionsUrl());
    // The bodies are noted before `earned` is moved away. `DrawFrom` looks them up to tell the
    // draws of this run from those left by an earlier one, which are delivered without being
    // announced.
    for (const Delivery& draw : earned)
        if (draw.Kind == EarnedRecord::STICKER_DRAW)
            _drawsOfThisRun.insert(draw.Body);
    Deliveries().Add(std::move(earned));
    Log::Info(fmt::format("[JuiceBar]:\n actual progress: {0}\nuser score : {1}", UserProgress().actualStars, value));

    // Works on a copy: a bar that fills up can raise `OnStickerOpened`, and a listener may
    // register or unregister bars, which would invalidate the loop over the member.
    for (const auto snapshot = _juiceBars; const RegisteredBar& bar : snapshot)
        if (bar.View)
            bar.View->AddPoints(value);
}

void StickerProgressSystem::UnRegisterJuiceBar(const Ref<IJuiceBarView>& view)
{
    if (std::ranges::count(_juiceBars, view, &RegisteredBar::View) == 0)
        return;
    // A bar that is full reports it as it goes.
    if (view)
        view->Dispose();
    // The fills that it was still to show are spent: their stickers are told when they are drawn.
    const auto bar = std::ranges::find(_juiceBars, view, &RegisteredBar::View);
    // A fill reported during `Dispose` has already been taken off `FillsToCome` by
    // `JuiceBarFilledUp`, so it is not counted twice. A bar removed with two fills to come adds
    // two here.
    _fillsShownToTell += bar->FillsToCome;
    _juiceBars.erase(bar);
    AnnounceWon();
}

void StickerProgressSystem::RegisterJuiceBar(const Ref<IJuiceBarView>& view, int pointsToCome)
{
    // Entries whose view is gone are dropped first. A view that is registered or initialized
    // already is then ignored, as is any view while there is no configuration.
    std::erase_if(_juiceBars, [](const RegisteredBar& bar) { return !bar.View; });
    if (std::ranges::count(_juiceBars, view, &RegisteredBar::View) > 0 || view->IsInitialized() ||
        StarsForJuiceBar() == 0)
        return;
    InitializeBar(_juiceBars.emplace_back(RegisteredBar{.View = view}), pointsToCome);
}

// Winds the bar back to where it stood before the points still to be shown. With bars of 10, 3
// stars now and 15 points to come, it goes from -12 over -2 to 8 with two fills to come, and 8 +
// 15 is indeed two full bars and 3. The loop ends only for a `full` above 0, which
// `RegisterJuiceBar` checks.
void StickerProgressSystem::InitializeBar(RegisteredBar& bar, int pointsToCome)
{
    const int full = StarsForJuiceBar();
    int points = UserProgress().actualStars - std::max(pointsToCome, 0);
    for (bar.FillsToCome = 0; points < 0; ++bar.FillsToCome)
        points += full;
    bar.View->Initialize({.currentValue = points, .maxValue = full}, {},
                         {this, &StickerProgressSystem::JuiceBarFilledUp});
    bar.View->HoldFull(Record().StickersOwed() > bar.FillsToCome);
}

// Another account: its bars start again from its own count.
void StickerProgressSystem::ReloadBars()
{
    // What was still to be told belongs to the previous account and must not be announced to the
    // next.
    _drawsOfThisRun.clear();
    _drawnToTell.clear();
    _fillsShownToTell = 0;
    for (RegisteredBar& bar : _juiceBars)
        if (bar.View)
        {
            bar.View->Dispose();
            InitializeBar(bar, 0);
        }
}

// Built from the current user at each call, so it changes with the account. `DrawFrom` relies on
// that to recognize a draw of another user.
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
    // 0 means that there is no configuration, so a configured value below 1 is raised to 1 to stay
    // distinct from it.
    return isSet ? std::max(_franchiseModel->Config.front().StarsForJuiceBar, 1) : 0;
}

void StickerProgressSystem::RequestCollections(Callback<const CollectionList&> collections)
{
    const auto onReply = [this, collections](const BaseResponseWithData& reply) {
        const auto list = ConvertJson<CollectionList>(reply);
        // The last opened collection is the current one: three opened collections give index 2.
        if (list)
            _currentCollectionProgressIndex = list->empty() ? 0 : list->size() - 1;
        // A user without collections gets the first one opened, and `PutCollection` then answers
        // the caller with the server's new list. A failed request reaches the caller as an empty
        // optional.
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
    // Beyond the configuration nothing is sent, and `opened` is not called.
    if (const CollectionData* collection = GetCollection(index))
        Post(GetStickerCollectionsUrl(), CollectionId{collection->StringId}, {this, onReply});
}

void StickerProgressSystem::JuiceBarFilledUp(IJuiceBarView& view)
{
    const auto bar =
        std::ranges::find_if(_juiceBars, [&](const RegisteredBar& each) { return each.View.Get() == &view; });
    // Lowered before the bars are held below, since that compares the stickers owed with this
    // count. It stays at 0 for fills by points that came after the bar was registered.
    if (bar != _juiceBars.end() && bar->FillsToCome > 0)
        --bar->FillsToCome;
    ++_fillsShownToTell;
    HoldBarsWhileStickersAreOwed();
    AnnounceWon();
}

void StickerProgressSystem::AnnounceWon()
{
    // Pairs fills with stickers in the order of the draws. Two fills shown and one sticker drawn
    // announce one, and the other fill waits for the next draw.
    while (_fillsShownToTell > 0 && !_drawnToTell.empty())
    {
        --_fillsShownToTell;
        // Copied and removed before the event is raised, so that a listener that leads back here
        // does not announce the same sticker again.
        const CollectionElement sticker = _drawnToTell.front();
        _drawnToTell.pop_front();
        SafeRaise(OnStickerOpened, sticker);
    }
}

// Finds the collection to draw from: the last opened one, or the first one, opened here for a user
// who has none. A request that fails ends in an empty step, which leaves the draw for a later try.
// `Taken` ends the draw.
void StickerProgressSystem::CarryDraw(const Delivery& draw, Callback<const Outbox::Step&> done)
{
    // The outbox opens before the sticker book comes.
    if (!_franchiseModel)
        return done({});
    const auto onOpened = [this, draw, done](const BaseResponseWithData& reply) {
        const auto opened = ConvertJson<CollectionList>(reply);
        if (!opened || opened->empty())
            return done({});
        DrawFrom(draw, opened->size() - 1, done);
    };
    const auto onCollections = [this, draw, done, onOpened](const BaseResponseWithData& reply) {
        const auto collections = ConvertJson<CollectionList>(reply);
        if (!collections)
            return done({});
        if (!collections->empty())
            return DrawFrom(draw, collections->size() - 1, done);
        // Without any configured collection no later try could succeed, so the draw is given up.
        if (const CollectionData* first = GetCollection(0))
            Send(Outbox::InTime(
                     JsonPost(draw.Url, Json::Write(CollectionId{first->StringId}, Json::Mapping::Attributes))),
                 {this, onOpened});
        else
            done({.Outcome = Outbox::Handover::Taken});
    };
    // The draw's own URL is used throughout, so the sticker goes to the account that earned it
    // even if another has logged in since.
    Send(Outbox::InTime(HttpRequest::Get(draw.Url)), {this, onCollections});
}

void StickerProgressSystem::DrawFrom(const Delivery& draw, std::size_t index, Callback<const Outbox::Step&> done)
{
    // The draw may be one of a user who has logged out since.
    if (draw.Url == GetStickerCollectionsUrl())
        _currentCollectionProgressIndex = index;
    const CollectionData* collection = GetCollection(index);
    if (!collection || collection->Stickers.empty())
    {
        Log::Warning("No sticker can be drawn from collection " + std::to_string(index));
        return done({.Outcome = Outbox::Handover::Taken});
    }

    const std::string stickersUrl = draw.Url + '/' + Url::EscapeSegment(collection->StringId) + "/stickers";
    // The collection is copied into the callback, because `Init` may replace the sticker book
    // before the reply comes.
    const auto onOwned = [this, draw, stickersUrl, done, collection = *collection](const BaseResponseWithData& reply) {
        const auto owned = ConvertJson<StickerList>(reply);
        if (!owned)
            return done({});
        std::vector<std::string> ids;
        std::ranges::transform(*owned, std::back_inserter(ids), &ServerStickerInfoModel::stringId);
        RandomGenerator random = DrawGenerator(draw);
        // Not null: a collection without stickers was turned away above.
        const CollectionElement& sticker =
            *GetRandomSticker(collection, _franchiseModel->Config.at(0), IsUserGuest(), ids, random);
        const std::string id = std::to_string(sticker.Id);
        // Happens only when the user owns the whole collection. The duplicate is then posted as
        // already seen.
        const bool isDuplicate = std::ranges::count(ids, id) > 0;
        // The post takes the draw's place in the outbox at once: a later try posts the same sticker, and draws none.
        done({.Outcome = Outbox::Handover::Taken,
              .Then = {JsonDelivery(stickersUrl, ServerStickerInfoModel{isDuplicate, id})}});
        // Erasing the key makes sure that a draw is announced once at most.
        if (_drawsOfThisRun.erase(draw.Body) > 0)
        {
            _drawnToTell.push_back(sticker);
            AnnounceWon();
        }
        // Comes after `done`, as the lists that it asks for wait for the outbox and should include
        // the new sticker.
        UpdateStatus();
    };
    Send(Outbox::InTime(HttpRequest::Get(stickersUrl)), {this, onOwned});
}

void StickerProgressSystem::HoldBarsWhileStickersAreOwed()
{
    // With two stickers owed and two fills to come, a bar has shown neither fill and moves freely.
    // After its first fill one is to come, 2 > 1, and it is held full.
    const int owed = Record().StickersOwed();
    for (const RegisteredBar& bar : _juiceBars)
        if (bar.View)
            bar.View->HoldFull(owed > bar.FillsToCome);
}

void StickerProgressSystem::UpdateStatus()
{
    GetCollections({this, [this](const CollectionList& opened) {
                        if (opened && !opened->empty())
                            OpenNextIfComplete(opened->size() - 1);
                    }});
}

// Asks for the owned stickers of the collection and opens the next one once there are enough.
void StickerProgressSystem::OpenNextIfComplete(std::size_t index)
{
    const auto onOwned = [this, index](const StickerList& owned) {
        if (!owned)
            return;
        // Eight owned stickers at index 1 open index 2, and seven leave it at 1. The last
        // configured collection has no successor and stays current however many are owned.
        const bool opensNext = owned->size() >= COUNT_ELEMENTS_AT_THE_COLLECTION && GetCollection(index + 1);
        _franchiseModel->NumberCollection = static_cast<int>(opensNext ? index + 1 : index);
        if (opensNext)
            PutCollection(index + 1);
    };
    if (const CollectionData* collection = GetCollection(index))
        GetStickers(collection->StringId, {this, onOwned});
}

}
