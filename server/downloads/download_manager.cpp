/*
 * Serves requests for JSON, images, sounds and videos by file name. A request joins an item that
 * already exists for the same key and type, or becomes a new item in a high or low priority queue.
 * DownloadNextItem moves items into the list of running downloads while there is room, and each
 * one tries the cache, then the shipped copy, then the server. Fetch does the reading and storing,
 * and OnDownloadEnd takes the item off the running lists before its callbacks are told. An item
 * must be listed as running before it is tried, since a try may end within the same call.
 */
#include "server/downloads/download_manager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/net/http_client.h"
#include "host/scene/scene.h"
#include "host/text/strings.h"
#include "host/text/url.h"
#include "server/cms/cms_constants.h"
#include "server/downloads/texture_helper.h"

namespace Moonpebble::inline Backend
{
namespace
{

using Strings::Contains;

// Kept as the file's tag when a reply has none, so later comparisons have a value to work with.
constexpr char NO_ETAG[] = "eTag_is_null";

// Joins several lambdas into one visitor, so std::visit picks the handler by the type of the
// request. A request type that no handler accepts does not compile.
template <class... Handlers>
struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
constexpr std::array IgnoredResorcesNames{"mediaPlaceholder.png"};

/// What a worker has made of a reply.
struct Arrival
{
    // This failure stands until the digest has put a decoding result in its place.
    Result<DownloadPayload> Payload = Failure{"The reply could not be read"};
    DownloadCache::File File;
    Result<> Stored;
};

const char* ExtensionOf(DownloadType type)
{
    switch (type)
    {
    case DownloadType::TEXTURE:
    case DownloadType::TEXTURE2: return JPG_TYPE_EXT;
    case DownloadType::AUDIO: return OGG_TYPE_EXT;
    case DownloadType::VIDEO: return MP4_TYPE_EXT;
    default: return JSON_TYPE_EXT;
    }
}

bool IsOfType(std::string_view name, DownloadType type)
{
    // Images come as .png or .jpg, while ExtensionOf names just one of them, so textures need
    // their own test.
    return IsTexture(type) ? DownloadLocations::IsImage(name) : Contains(name, ExtensionOf(type));
}

// Whether the child is told is for the one who waits to decide: a file asked for ahead, or a check for a newer copy,
// is nothing that the child has asked for.
bool isNetworkReachable()
{
    if (Service<Device>().IsInternetReachable())
        return true;
    QvDebug::LogError("DownloadManager: Network is not reachable");
    return false;
}

HttpCallPtr Send(HttpRequest request, Callback<const HttpResponse&> done = {})
{
    request.Timeout = DownloadManager::WEB_REQUEST_TIME_OUT;
    return Service<HttpClient>().Send(std::move(request), std::move(done));
}

std::string GetETag(const HttpResponse& response, const std::string& url)
{
    // An empty header is treated like a missing one.
    if (const std::string eTag = response.Headers.Find("eTag").value_or(""); !eTag.empty())
        return eTag;
    QvDebug::LogError("Cannot get eTag for " + url + ". Return default " + NO_ETAG);
    return NO_ETAG;
}

/// The keys and values of a JSON text, cut apart without parsing it.
std::vector<std::string> PartsOf(std::string_view record)
{
    // {"image":"a.png"} becomes {,image,,,a.png,} and so the parts "{", "image", "a.png" and "}".
    // Braces stay as parts of their own, and PreloadMedia counts on that when it looks back from a
    // video's name.
    std::string text(record);
    std::ranges::replace_if(
        text, [](char c) { return c == ':' || c == '"'; }, ',');
    std::vector<std::string> parts = Strings::Split(text, ',');
    std::erase(parts, "");
    return parts;
}

}

// What differs between the Get methods: the type that a name must fit and the message for a name
// that does not.
struct DownloadManager::RequestKind
{
    DownloadType Type;
    const char* BadNameMessage;
};

Ref<DownloadManager> DownloadManager::Instance()
{
    if (!SingletonRef<DownloadManager>())
    {
        // A component already placed in the scene is taken before a new one is made, so there are
        // not two managers at work.
        const Ref<DownloadManager> placed = FindComponent<DownloadManager>();
        SingletonRef<DownloadManager>() =
            placed ? placed : SceneObject::Create("DownloadManager")->AddComponent<DownloadManager>();
    }
    return SingletonRef<DownloadManager>();
}

void DownloadManager::OnCreated()
{
    Ref<DownloadManager>& instance = SingletonRef<DownloadManager>();
    // The first instance to register stays and outlives scene changes; a later one removes its own
    // object.
    if (instance && &*instance != this)
    {
        Object()->Destroy();
    }
    else
    {
        instance = this;
        Object()->KeepAcrossScenes();
    }
    // TryCache reads whatever file it finds, so a JSON left in the cache would be handed out in
    // place of the server's content.
    _cache.DeleteAllJsonsFromCache();
}

void DownloadManager::Init(const Callback<>& callback)
{
    // Comes before the callback, so the cache records are loaded when the caller goes on.
    _cache.LoadCachedData();
    callback();
}

void DownloadManager::GetJSon(const std::string& name, JSonCallback callback, Callback<> onError, bool isPreload)
{
    static constexpr RequestKind KIND{DownloadType::JSON,
                                      "DownloadManager: Get - JSon - Empty URL - json file cannot be downloaded"};
    // The key for going back names no file: nothing is queued and neither callback is called.
    if (CMSConstants::HaveKey(name, CMSConstants::GoToBackPageKey))
        return;
    // The page gets its name back without the extension: both "home" and "home.json" are reported
    // as "home".
    JSonDownloadItemCallbackInfo request{std::move(callback), Strings::Replace(name, JSON_TYPE_EXT, "")};
    // An empty name is passed on as it is, because adding the extension would make ".json", which
    // passes the type test in Get.
    Get(KIND, name.empty() ? name : DownloadLocations::WithJsonExtension(name), {request, std::move(onError)},
        isPreload);
}

void DownloadManager::GetTexture(const std::string& name, Callback<TexturePtr> callback, Callback<> onError,
                                 bool isPreload)
{
    static constexpr RequestKind KIND{DownloadType::TEXTURE,
                                      "DownloadManager: Get - Texture - Empty URL - image file cannot be downloaded"};
    Get(KIND, name, {TextureDownloadItemCallbackInfo{std::move(callback)}, std::move(onError)}, isPreload);
}

void DownloadManager::GetTexture(const std::string& name, SlotCallback callback, TextureList texturesHolder, int ID,
                                 Callback<> onError)
{
    static constexpr RequestKind KIND{DownloadType::TEXTURE2,
                                      "DownloadManager: Get - Texture2 - Empty URL - image file cannot be downloaded"};
    // TEXTURE2 is a type of its own, so an image asked for here does not join an item of the other
    // GetTexture, even with the same key. The holder and ID go back to the callback untouched.
    Texture2DownloadItemCallbackInfo request{std::move(callback), std::move(texturesHolder), ID};
    Get(KIND, name, {std::move(request), std::move(onError)}, false);
}

void DownloadManager::GetAudio(const std::string& name, Callback<AudioClipPtr> callback, std::string soundType,
                               Callback<> onError, bool isPreload)
{
    static constexpr RequestKind KIND{DownloadType::AUDIO,
                                      "DownloadManager: Get - Audio - Empty URL - audio file cannot be downloaded"};
    AudioDownloadItemCallbackInfo request{std::move(callback), std::move(soundType)};
    Get(KIND, name, {std::move(request), std::move(onError)}, isPreload);
}

void DownloadManager::GetVideo(const std::string& name, Callback<const std::string&> callback, Callback<> onError,
                               bool isPreload)
{
    static constexpr RequestKind KIND{DownloadType::VIDEO,
                                      "DownloadManager: Get - Video - Empty URL - video file cannot be downloaded"};
    // The resolution is settled before the key is made, so requests for "a_H.mp4" and "a_M.mp4"
    // share one item, "a_T.mp4".
    Get(KIND, DownloadLocations::GetVideoNameWithResolution(name),
        {VideoDownloadItemCallbackInfo{std::move(callback)}, std::move(onError)}, isPreload);
}

void DownloadManager::PreloadMedia(std::string_view record)
{
    const Callback<> onError{this, [] { QvDebug::LogError("DownloadManager: OnPreloadMediaError"); }};
    const std::vector<std::string> parts = PartsOf(record);
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        // In {"interactiveVideo":{"video":"a_H.mp4"}} the parts are "{", "interactiveVideo", "{",
        // "video", "a_H.mp4" and "}}". The name is at 4, and 4 - 3 = 1 is the key that keeps it
        // from being loaded ahead. The test i >= 3 keeps that index from wrapping below zero.
        const std::string& part = parts[i];
        if (IsOfType(part, DownloadType::TEXTURE))
            GetTexture(part, {}, onError, true);
        else if (IsOfType(part, DownloadType::AUDIO))
            GetAudio(part, {}, "", onError, true);
        // A story's main video is streamed. It is the first value of its object: key, brace, key, name.
        else if (IsOfType(part, DownloadType::VIDEO) && i >= 3 && parts[i - 3] != "interactiveVideo")
            GetVideo(part, {}, onError, true);
    }
}

void DownloadManager::StopAllDownloads()
{
    QvDebug::Log(fmt::format("DownloadManager: StopAllDownloads high priority downloads will be removed =>{}",
                             highPriorityNextDownloadsDictionary.size()));
    QvDebug::Log(fmt::format("DownloadManager: StopAllDownloads low priority downloads will be removed =>{}",
                             lowPriorityNextDownloadsDictionary.size()));
    // Downloads already running are left alone and still tell their callers. The queued items go
    // without any callback being called.
    highPriorityNextDownloadsDictionary.clear();
    lowPriorityNextDownloadsDictionary.clear();
    // Those whose last attempt is spent have told their pages already, which are still waiting for them.
    std::erase_if(_waitingForServer, [](const WaitingItem& waiting) { return waiting.item->retries < MAX_RETRIES; });
}

bool DownloadManager::IsResorcePlaceholder(std::string_view name)
{
    return std::ranges::count(IgnoredResorcesNames, name) > 0;
}

void DownloadManager::DeleteCache()
{
    // The product id may differ afterwards, so the roots that hold it are built again on next use.
    _locations.ForgetProductRoots();
    StopAllDownloads();
    // Those under way come from the old roots, so no later request may join them.
    inProgressDownloadsDictionary.clear();
    // A late reply to a dropped item still reaches its callbacks. The erasures in OnDownloadEnd
    // then find nothing, which is harmless.
    _answeredDownloads.clear();
    _waitingForServer.clear();
    // Files that failed to decode get another chance from the server.
    _undecodable.clear();
    _lastGoodTexts.Clear();
    _cache.DeleteCache();
}

void DownloadManager::Get(const RequestKind& kind, const std::string& name, DownloadItemCallbackInfo info,
                          bool isPreload)
{
    // The key has no folders, so "a/x.png" and "b/x.png" are one item and one cache file.
    const std::string key = DownloadLocations::FileNamePart(name);
    // The key becomes part of a local path, so it must be a safe file name as well as fit the
    // type.
    if (!IsOfType(key, kind.Type) || !Files::IsSafeName(key))
    {
        if (!name.empty())
            QvDebug::LogError(
                fmt::format("DownloadManager: Incorrect type - itemType={}, url={}", ExtensionOf(kind.Type), name));
        QvDebug::LogError(kind.BadNameMessage);
        // Runs before Get returns, so a caller must be ready for the error at once.
        info.onErrorCallback();
        return;
    }

    // info is moved from only when this returns true, which is why it can still be moved into a
    // new item below.
    if (!IsAddedToExistingDownloadItem(kind.Type, key, info, isPreload))
    {
        const auto item = std::make_shared<DownloadItem>(DownloadItem{key, kind.Type, isPreload});
        item->callbackInfo.push_back(std::move(info));
        QueueOf(*item).push_back(item);
    }
    // Also needed after joining, since that may have put a waiting item back into a queue.
    DownloadNextItem();
}

bool DownloadManager::IsAddedToExistingDownloadItem(DownloadType type, const std::string& key,
                                                    DownloadItemCallbackInfo& info, bool isPreload)
{
    // Running and answered items come first, so a file on its way is not asked for twice. The type
    // must match as well as the key.
    for (Queue* queue : {&inProgressDownloadsDictionary, &_answeredDownloads, &highPriorityNextDownloadsDictionary,
                         &lowPriorityNextDownloadsDictionary})
    {
        const auto found =
            std::ranges::find_if(*queue, [&](const ItemPtr& item) { return item->key == key && item->type == type; });
        if (found == queue->end())
            continue;

        // A copy of the pointer, because the erase below ends the life of the iterator and the
        // queue's own reference.
        const ItemPtr item = *found;
        // A page now wants what was only being loaded ahead, so the item goes to the end of the
        // high priority queue. A further preload leaves it where it is.
        if (queue == &lowPriorityNextDownloadsDictionary && !isPreload)
        {
            QvDebug::Log("DownloadManager: MoveToHighPriorityNextDownloadsDictionary - " + key);
            lowPriorityNextDownloadsDictionary.erase(found);
            highPriorityNextDownloadsDictionary.push_back(item);
        }
        item->callbackInfo.push_back(std::move(info));
        // Those that asked before may have had the last good copy already; this one waits no longer than they did.
        if (queue == &inProgressDownloadsDictionary)
            AwaitWithLastGoodCopy(item);
        return true;
    }

    const auto waiting = std::ranges::find_if(_waitingForServer, [&](const WaitingItem& entry) {
        return entry.item->key == key && entry.item->type == type;
    });
    if (waiting == _waitingForServer.end())
        return false;
    // Copied for the same reason as above: the entry may be erased before the item is queued.
    const ItemPtr item = waiting->item;
    item->callbackInfo.push_back(std::move(info));
    // A new page asks for it: one attempt at once, and should that fail, the page is told and waits no longer.
    if (item->retries >= MAX_RETRIES && !isPreload)
    {
        // DownloadNextItem adds one when it starts the item, which brings it to exactly
        // MAX_RETRIES, so this attempt counts as the last.
        item->retries = MAX_RETRIES - 1;
        _waitingForServer.erase(waiting);
        QueueOf(*item).push_back(item);
    }
    return true;
}

void DownloadManager::DownloadNextItem(bool isOnlyToServer)
{
    // A loop, since an attempt may end at once and free its place.
    while (inProgressDownloadsDictionary.size() < MAX_DOWNLOADS_AT_SAME_TIME &&
           !(highPriorityNextDownloadsDictionary.empty() && lowPriorityNextDownloadsDictionary.empty()))
    {
        // Low priority items get a turn only when no high priority item is left.
        Queue& waiting = highPriorityNextDownloadsDictionary.empty() ? lowPriorityNextDownloadsDictionary
                                                                     : highPriorityNextDownloadsDictionary;
        const ItemPtr item = waiting.front();
        // Stops at the first item that does not qualify instead of looking past it, so the order
        // of the queue holds. Fetch makes an unrestricted call later that picks it up.
        if (isOnlyToServer && !GoesStraightToServer(*item))
            return;
        waiting.pop_front();
        // Counts attempts, the current one included. It also marks the attempt: the timer in
        // AwaitWithLastGoodCopy acts only if the number is still the same.
        ++item->retries;
        // Must come before the try, which may end at once; OnDownloadEnd could not remove an item
        // that was added afterwards.
        inProgressDownloadsDictionary.push_back(item);
        isOnlyToServer ? TryServer(item) : TryCache(item);
    }
}

bool DownloadManager::GoesStraightToServer(const DownloadItem& item)
{
    // What `TryCache` and `TryShippedCopy` would find, and what `TryServer` would refuse.
    const Files::Path file = _locations.GetLocalFilePath(item.key);
    // True only when no decoded image, cached file or shipped file is found, the file is not known
    // to be undecodable and the network is reachable. The attempt then begins with a request to
    // the server.
    return !(IsTexture(item.type) && TextureHelper::isExistInRawCache(file)) && !Files::Exists(file) &&
           !Files::Exists(DownloadLocations::GetPreloadedFilePath(item.key)) && !_undecodable.contains(item.key) &&
           Service<Device>().IsInternetReachable();
}

void DownloadManager::TryCache(const ItemPtr& item)
{
    // The decoded form of an image is tried first, which spares reading and decoding its file.
    if (IsTexture(item->type))
        if (const TexturePtr texture = _cache.LoadFromRawCache(item->key))
            return OnCacheHit(item, {.Texture = texture});
    if (item->type == DownloadType::AUDIO)
        if (AudioClipPtr clip = _cache.LoadKeptSound(item->key))
            return OnCacheHit(item, {.Clip = std::move(clip)});

    const Files::Path file = _locations.GetLocalFilePath(item->key);
    if (!Files::Exists(file))
        return TryShippedCopy(item);

    // A copy that cannot be used is deleted, so the next request does not stumble over it, and the
    // search goes on. The result of the delete is ignored, because the item must move on either
    // way.
    const auto discard = [this, item, file] {
        std::ignore = Files::Delete(file);
        TryShippedCopy(item);
    };
    // Videos are not read into memory: the file is checked for being whole and its path is handed
    // on.
    if (item->type == DownloadType::VIDEO)
        return IsWholeVideo(file) ? OnCacheHit(item, {.VideoFile = file}) : discard();
    StartRoutine(Fetch(item, _locations.GetLocalFileReadPath(item->key),
                       [this, item, discard](const Result<DownloadPayload>& payload, Fault) {
                           if (!payload)
                               return discard();
                           // Lets the next request for this sound be answered by LoadKeptSound
                           // without reading the file.
                           if (payload->Clip)
                               _cache.KeepSound(item->key, payload->Clip);
                           OnCacheHit(item, *payload);
                       }));
}

void DownloadManager::TryShippedCopy(const ItemPtr& item)
{
    const Files::Path file = DownloadLocations::GetPreloadedFilePath(item->key);
    if (!Files::Exists(file))
        return TryServer(item);

    // A shipped video is played where it lies and, through OnCacheHit, compared with the server's
    // at once.
    if (item->type == DownloadType::VIDEO)
        return IsWholeVideo(file) ? OnCacheHit(item, {.VideoFile = file}) : TryServer(item);
    // Other shipped files, apart from JSON, are stored in the cache by Fetch, because their
    // address is not a cache path. A later request finds them there, and OnCacheHit then has them
    // compared with the server's. A copy that cannot be read sends the item to the server.
    StartRoutine(
        Fetch(item, DownloadLocations::GetPreloadedFileReadPath(item->key),
              [this, item](const auto& payload, Fault) { payload ? OnDownloadEnd(item, payload) : TryServer(item); }));
}

void DownloadManager::TryServer(const ItemPtr& item)
{
    // The server's file has already failed to decode, so the item ends with the remembered reason
    // and no request is sent.
    if (const auto known = _undecodable.find(item->key); known != _undecodable.end())
        return OnDownloadEnd(item, Failure{known->second}, Fault::Undecodable);
    if (!isNetworkReachable())
        return OnDownloadEnd(item, Failure{"The network is not reachable"}, Fault::Offline);
    StartRoutine(Fetch(item, _locations.GetServerPath(item->key),
                       [this, item](const auto& payload, Fault fault) { OnServerDownloadEnd(item, payload, fault); }));
    AwaitWithLastGoodCopy(item);
}

void DownloadManager::OnCacheHit(const ItemPtr& item, const DownloadPayload& payload)
{
    // The copy goes to the callers first and the check follows, so they do not wait for the
    // server. A newer version is stored for later requests and not handed to them.
    OnDownloadEnd(item, payload);
    if (Service<Device>().IsInternetReachable() && !_cache.IsCheckedThisRun(item->key))
        StartRoutine(CheckForLatestVersion(item));
}

// item and url are taken by value, since the routine goes on after its caller has returned.
Routine DownloadManager::Fetch(ItemPtr item, std::string url, FetchCallback done)
{
    const Files::Path path = _locations.GetLocalFilePath(item->key);
    // JSON is never cached, so that changed content needs no freshness check.
    const bool isKept = !_locations.isLocalPath(url) && item->type != DownloadType::JSON;
    // Cannot be true for JSON, which is not kept, so a JSON item holds its place until
    // OnDownloadEnd.
    const bool isFromServer = isKept && url == _locations.GetServerPath(item->key);
    // Shared, because both the digest and the routine hold it and either may outlast the other.
    const auto arrival = std::make_shared<Arrival>();
    HttpRequest request = HttpRequest::Get(url);
    request.Digest = [=, type = item->type, key = item->key](std::string& body) {
        // The body is moved into the file record before decoding, so one copy of the bytes serves
        // both decoding and storing.
        arrival->File = {.Name = key, .Body = std::make_shared<const std::string>(std::move(body))};
        arrival->Payload = DecodePayload(type, key, *arrival->File.Body);
        // Nothing is written for a reply that cannot be decoded, so it does not overwrite a good
        // cached copy.
        if (!arrival->Payload || !isKept)
            return;
        arrival->File.Texture = arrival->Payload->Texture;
        arrival->File.Clip = arrival->Payload->Clip;
        arrival->Stored = DownloadCache::Store(arrival->File, path);
    };
    // The server's answer frees the item's place as soon as it is in, between frames, rather than at the next frame.
    Callback<const HttpResponse&> answered;
    if (isFromServer)
    {
        request.IsTakenBetweenFrames = true;
        answered = {this, [this, item](const HttpResponse&) { OnAnswerIn(item); }};
    }
    // Taken before sending, so OnServerAnswered can place this request among the other numbered
    // events.
    const std::uint64_t sentAt = ++_happenings;
    const HttpCallPtr call = Send(std::move(request), std::move(answered));
    AWAIT(call);

    const HttpResponse& response = call->Response();
    // The failure of the reply is looked at first: Undecodable is left for replies that did arrive
    // but could not be turned into a payload.
    const Fault fault = response.Failed()  ? (response.IsOutage() ? Fault::Outage : Fault::Refused)
                        : arrival->Payload ? Fault::None
                                           : Fault::Undecodable;
    // Reads from the device say nothing about the server.
    if (Url::Scheme(url) != "file")
    {
        // A refusal also shows that the server is there; an outage does not.
        if (fault != Fault::Outage)
            OnServerAnswered(url, sentAt);
        // Kept for network replies alone. A damaged file in the cache must not bar its item from
        // the server, since TryServer refuses what is listed.
        if (fault == Fault::Undecodable)
            RememberUndecodable(item->key, arrival->Payload.Error());
    }
    Result<DownloadPayload> payload = response.Failed() ? Failure{response.Error} : arrival->Payload;
    if (payload && isKept)
    {
        // The tag comes from the reply's headers, which the digest does not receive, so it is
        // filled in here. WriteToCache also gets the outcome of the write.
        arrival->File.ETag = GetETag(response, url);
        _cache.WriteToCache(arrival->File, arrival->Stored);
    }
    // A failed fetch clears the mark, so the next cache hit checks again.
    if (isFromServer)
        _cache.SetCheckedThisRun(item->key, static_cast<bool>(payload));
    if (payload && item->type == DownloadType::VIDEO)
        payload->VideoFile = path;
    // done comes first: it normally ends the item and frees its place, and the call after it can
    // fill that place.
    done(payload, fault);
    DownloadNextItem();
}

Routine DownloadManager::CheckForLatestVersion(ItemPtr item)
{
    const std::string url = _locations.GetServerPath(item->key);
    // Another request for the file while this one is out needs no check of its own.
    _cache.SetCheckedThisRun(item->key, true);
    const std::uint64_t sentAt = ++_happenings;
    // Asks for the headers alone, which is enough to compare tags without loading the file.
    const HttpCallPtr call = Send(HttpRequest::Head(url));
    AWAIT(call);

    const HttpResponse& response = call->Response();
    if (!response.IsOutage())
        OnServerAnswered(url, sentAt);
    // A reply without headers cannot show a version, so it counts as no answer.
    const bool isAnswered = !response.Failed() && !response.Headers.All().empty();
    if (response.Failed())
        QvDebug::LogError("DownloadManager: CheckForLatestVersion - " + response.Error + ": " + url);
    else if (!isAnswered)
        QvDebug::LogError("DownloadManager: CheckForLatestVersion - Response header is null");
    // The fetch of a newer version says for itself whether the copy is now the server's.
    else if (!_cache.isLatest(item->key, GetETag(response, url)))
        StartRoutine(Fetch(item, url, [](const auto&, Fault) {}));
    // Takes back the mark set before sending, so a later cache hit tries again. When a newer
    // version is being fetched, Fetch sets the mark by its own result.
    if (!isAnswered)
        _cache.SetCheckedThisRun(item->key, false);
}

void DownloadManager::OnDownloadEnd(const ItemPtr& item, const Result<DownloadPayload>& payload, Fault fault)
{
    // An item may be in either list, depending on whether OnAnswerIn has moved it. It leaves both
    // before the callbacks run, so a callback that asks for the same file does not join an item
    // that has ended.
    std::erase(inProgressDownloadsDictionary, item);
    std::erase(_answeredDownloads, item);
    payload ? OnDownloadSuccess(item, *payload) : OnDownloadError(item, payload.Error(), fault);
}

void DownloadManager::OnAnswerIn(const ItemPtr& item)
{
    const auto running = std::ranges::find(inProgressDownloadsDictionary, item);
    // A fetch started by CheckForLatestVersion, or one that DeleteCache has dropped, holds no
    // place to give up.
    if (running == inProgressDownloadsDictionary.end())
        return;
    inProgressDownloadsDictionary.erase(running);
    // The item no longer counts towards the limit but can still be found here, so a new request
    // joins it while its reply is being finished.
    _answeredDownloads.push_back(item);
    // Limited to items that go straight to the server, because this runs between frames and the
    // other tries may read files.
    DownloadNextItem(true);
}

void DownloadManager::OnDownloadSuccess(const ItemPtr& item, const DownloadPayload& payload)
{
    const auto handOn = Overloaded{
        [&](const JSonDownloadItemCallbackInfo& json) { json.callback(json.jsonName, payload.Text); },
        [&](const TextureDownloadItemCallbackInfo& image) { image.callback(payload.Texture); },
        [&](const Texture2DownloadItemCallbackInfo& slot) {
            slot.callback(slot.texturesHolder, payload.Texture, slot.ID);
        },
        [&](const AudioDownloadItemCallbackInfo& sound) {
            // Sounds loaded ahead have no callback. Leaving here keeps them from renaming a clip
            // that others may share.
            if (!sound.callback)
                return;
            payload.Clip->SetName(sound.soundType);
            sound.callback(payload.Clip);
        },
        [&](const VideoDownloadItemCallbackInfo& video) { video.callback(payload.VideoFile.string()); },
    };
    // The list is emptied before anyone is called. When a last good copy has stood in for a slow
    // download, the real end later finds no callers and tells nobody twice. A callback that adds
    // to the item does not disturb the loop either.
    for (const DownloadItemCallbackInfo& info : std::exchange(item->callbackInfo, {}))
        Log::Guarded([&] { std::visit(handOn, info.request); });
}

}
