/*
 * Works through queued requests in one coroutine, in batches with a wait between them. Fetch moves
 * a request from a waiting queue to the in-progress list, and Complete then delivers it or, after
 * a failure worth retrying, puts it in the failed queue with a due time. Handlers run inside these
 * steps and may add requests or pause the loader, so queues and flags are brought up to date
 * before an event is raised.
 */
#include "framework/resources/resource_loader.h"

#include <algorithm>
#include <cmath>

#include "host/core/background.h"
#include "host/core/time.h"
#include "host/graphics/image_codec.h"
#include "host/net/http_client.h"
#include "host/text/utf8.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{
namespace
{

Result<HttpRequest> GetResourceRequest(const ResourceItemInfo& item, float timeout)
{
    if (std::ranges::count(ResourceTypeUtil::UsingResourcesTypes, item.ResourceType) == 0)
        return Failure{"GetResourceRequest not implemented for " + EnumName(item.ResourceType)};
    // The addresses come from server content, which has no business with the device's files.
    if (const std::string scheme = Url::Scheme(item.Url); scheme != "https" && scheme != "http")
        return Failure{"Not a web address"};

    HttpRequest request = HttpRequest::Get(item.Url);
    // Whole seconds: 2.9 becomes 2, and 0.5 leaves the request's timeout untouched.
    if (timeout >= 1)
        request.Timeout = std::floor(timeout);
    return request;
}

template <class T>
Result<ResourceValue> AsValue(Result<T> read)
{
    if (!read)
        return Failure{read.Error()};
    return ResourceValue(*std::move(read));
}

/// Runs on a worker. The texture is left as a PNG, which is how the cache will want it.
Result<TexturePtr> ReadPicture(ByteView file)
{
    // Decodes the whole file and throws the pixels away, to learn whether it can be read. It must
    // come first, as the next step uses the lazy texture's result without a check.
    if (const Result<> decoded = DecodeImage(file, [](const PixelBand&) {}); !decoded)
        return Failure{decoded.Error()};
    auto png = (*Texture::DecodeLazily(Bytes(file.begin(), file.end())))->EncodeToPng();
    return png ? Texture::DecodeLazily(*std::move(png)) : Failure{png.Error()};
}

Result<ResourceValue> ReadBody(ResourceType kind, const std::string& url, const std::string& body)
{
    switch (kind)
    {
    case ResourceType::Sprite: return AsValue(ReadPicture(AsBytes(body)));
    case ResourceType::Sound: return AsValue(AudioClip::FromOgg(url, ToBytes(body)));
    default: return ResourceValue(Utf8::FromFile(body));
    }
}

}

void ResourceLoader::AddToQueue(ResourceItemPtr item)
{
    Enqueue(std::move(item), false);
    StartLoadingIfNeeded();
}

void ResourceLoader::AddToQueue(const std::vector<ResourceItemPtr>& items)
{
    for (const ResourceItemPtr& item : items)
        Enqueue(item, false);
    StartLoadingIfNeeded();
}

void ResourceLoader::ForceLoading(ResourceItemPtr item)
{
    // Taken out first, so that the request is moved and not queued twice.
    const bool wasQueued = std::erase(_mainQueue, item) > 0;
    Enqueue(std::move(item), true);
    if (!wasQueued)
        StartLoadingIfNeeded();
}

void ResourceLoader::Enqueue(ResourceItemPtr item, bool isFirst)
{
    // Its answer will be the other's too, and one request at a time is all that a failing address is worth.
    std::erase_if(_failedLoadingQueue, [&](const FailedRequest& failed) {
        return failed.Item->Url == item->Url && failed.Item->ResourceType == item->ResourceType;
    });
    isFirst ? _mainQueue.push_front(std::move(item)) : _mainQueue.push_back(std::move(item));
}

void ResourceLoader::Pause()
{
    _isPause = true;
    ++_pauseCount;
    std::exchange(_loadingActivity, {}).Stop();
    // With A in progress and B, C waiting, the queue becomes A, B, C.
    _mainQueue.insert(_mainQueue.begin(), _inProgressQueue.begin(), _inProgressQueue.end());
    _inProgressQueue.clear();
}

void ResourceLoader::Resume()
{
    _isPause = false;
    StartLoadingIfNeeded();
}

void ResourceLoader::StartLoadingIfNeeded()
{
    if (_isPause || IsLoading() || !HaveUrlsForLoading())
        return;
    _isStarting = true;
    _loadingActivity = StartRoutine(ResourceLoadingFlow());
    _isStarting = false;
    // A handler paused the loader during the first step, when there was no handle to stop. Pausing
    // again now stops the routine.
    if (_isPause)
        Pause();
}

Routine ResourceLoader::ResourceLoadingFlow()
{
    const int pausesBefore = _pauseCount;
    SafeRaise(OnLogMessage, "Start ResourceLoadingFlow");
    while (HaveUrlsForLoading())
    {
        // With a setting of 3 and five requests waiting, it fetches three, waits, then fetches
        // two. A setting below 1 still fetches one, or the loop would make no progress.
        for (int left = std::max(_settings.MaxResourcesLoadedInOneTime, 1); left > 0; --left)
        {
            // The count shows a pause even after a Resume(), when _isPause is false again and
            // another routine may have begun. The handle is left alone, as it may belong to that
            // one.
            if (_pauseCount != pausesBefore)
                co_return;
            const ResourceItemPtr next = NextToFetch();
            if (!next)
                break;
            AWAIT(Fetch(next));
        }
        AWAIT(Seconds(_settings.LoadingIntervalSec));
        // A new request is taken as soon as it is given, while the failed ones wait out their pauses.
        AWAIT(Until([this] { return !HaveUrlsForLoading() || NextToFetch(); }));
    }
    // Cleared before the message, so that a handler that adds a request can start a new routine.
    _loadingActivity = {};
    SafeRaise(OnLogMessage, "Complete ResourceLoadingFlow");
}

Routine ResourceLoader::Fetch(ResourceItemPtr item)
{
    Unlist(item);
    _inProgressQueue.push_back(item);
    SafeRaise(OnLogMessage, "Start loading for " + item->Url);
    // Ends without a download, with the reason stored the first time.
    if (const auto known = _unreadable.find({item->ResourceType, item->Url}); known != _unreadable.end())
    {
        Complete(item, Failure{known->second}, true);
        co_return;
    }

    auto request = GetResourceRequest(*item, _settings.MaxLoadingTimeoutSec);
    if (!request)
    {
        Complete(item, Failure{request.Error()});
        co_return;
    }

    const HttpCallPtr call = Service<HttpClient>().Send(*std::move(request));
    AWAIT(call);
    HttpResponse& response = call->Response();
    if (response.Failed())
    {
        Complete(item, Failure{response.Error});
        co_return;
    }

    // A text is ready as it is; only a picture or a sound is worth a worker and a frame.
    if (item->ResourceType != ResourceType::Sprite && item->ResourceType != ResourceType::Sound)
    {
        Complete(item, ReadBody(item->ResourceType, item->Url, response.Body));
        co_return;
    }
    // The lambda takes its own copies of kind and address, so the worker does not touch the item.
    const auto read = ComputeInBackground([kind = item->ResourceType, url = item->Url,
                                           body = std::move(response.Body)] { return ReadBody(kind, url, body); });
    AWAIT(read);
    Result<ResourceValue> value = *std::move(read->Value);
    if (value)
        co_return Complete(item, std::move(value));
    const std::string reason = value.Error() + "; it is not asked for again";
    _unreadable.emplace(std::pair{item->ResourceType, item->Url}, reason);
    Complete(item, Failure{reason}, true);
}

ResourceItemPtr ResourceLoader::NextToFetch() const
{
    // New requests go first: a failed one is considered once the main queue is empty.
    if (!_mainQueue.empty())
        return _mainQueue.front();
    const double now = Time::RealNow();
    const auto due =
        std::ranges::find_if(_failedLoadingQueue, [now](const FailedRequest& failed) { return failed.Due <= now; });
    return due == _failedLoadingQueue.end() ? nullptr : due->Item;
}

void ResourceLoader::Complete(const ResourceItemPtr& item, Result<ResourceValue> outcome, bool isLasting)
{
    // Done before the events, so that a handler that queues the same item again does not have it
    // removed.
    Unlist(item);
    item->SetValue(outcome.ValueOr({}));
    const Address address{item->ResourceType, item->Url};
    if (outcome)
    {
        // A later failure starts again from the shortest pause.
        _pauses.erase(address);
        SafeRaise(OnLoaded, item);
        return;
    }
    if (!isLasting)
    {
        // Keeps the bound from falling below the first pause when the setting is smaller.
        const float longest = std::max<float>(_settings.FailedLoadingRetryIntervalSec, FIRST_RETRY_DELAY);
        // try_emplace keeps the entry of an earlier failure, so that the pauses go on growing.
        Backoff& pauses = _pauses.try_emplace(address, FIRST_RETRY_DELAY, longest).first->second;
        _failedLoadingQueue.push_back({item, Time::RealNow() + pauses.Next()});
    }
    SafeRaise(OnFailed, item);
    SafeRaise(OnError, fmt::format("Loading {0} error with url {1}. Error: {2}", EnumName(item->ResourceType),
                                   item->Url, outcome.Error()));
}

void ResourceLoader::Unlist(const ResourceItemPtr& item)
{
    // Removal is by identity, so another request for the same address stays.
    for (auto* queue : {&_mainQueue, &_inProgressQueue})
        std::erase(*queue, item);
    std::erase_if(_failedLoadingQueue, [&](const FailedRequest& failed) { return failed.Item == item; });
}

}
