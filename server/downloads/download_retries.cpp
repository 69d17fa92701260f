// The download manager's rules of when, and whether, a file that could not be had is asked for again.
#include <algorithm>

#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/text/url.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline Backend
{

void DownloadManager::Update()
{
    const bool isOnline = Service<Device>().IsInternetReachable();
    if (isOnline && std::exchange(_wasOffline, false))
        AskAllAgainNow();
    _wasOffline |= !isOnline;

    // Those that have used up their attempts go when nobody waits for them any more, and wait for the network rather
    // than spend an attempt without it. While their server is silent, one at a time asks it for all of them.
    std::erase_if(_waitingForServer, [](const WaitingItem& waiting) {
        return waiting.item->retries >= MAX_RETRIES && !IsAwaited(*waiting.item);
    });
    const bool isHeard = std::exchange(_isServerHeard, false);
    const auto isAsking = [](const ItemPtr& item) { return item->retries >= MAX_RETRIES; };
    bool mayAsk = isHeard || (std::ranges::none_of(inProgressDownloadsDictionary, isAsking) &&
                              std::ranges::none_of(_answeredDownloads, isAsking));
    const double now = Time::RealNow();
    std::vector<ItemPtr> due;
    for (auto waiting = _waitingForServer.begin(); waiting != _waitingForServer.end();)
    {
        const bool hasAttemptsLeft = waiting->item->retries < MAX_RETRIES;
        if (waiting->due <= now && (hasAttemptsLeft || (isOnline && (isHeard || std::exchange(mayAsk, false)))))
        {
            due.push_back(waiting->item);
            waiting = _waitingForServer.erase(waiting);
        }
        else
            ++waiting;
    }
    for (const ItemPtr& item : due)
        QueueOf(*item).push_back(item);
    if (!due.empty())
        DownloadNextItem();
}

void DownloadManager::OnDownloadError(const ItemPtr& item, const std::string& error, Fault fault)
{
    QvDebug::LogError("DownloadManager: OnDownloadError - " + _locations.GetServerPath(item->key));
    // Its last good copy has been handed on already.
    if (item->callbackInfo.empty())
        return;
    if (fault == Fault::Outage)
        QvDebug::LogError(fmt::format("DownloadManager: the server did not answer for {}: {}", item->key, error));
    if (item->retries < MAX_RETRIES && fault != Fault::Undecodable)
        return fault == Fault::Outage ? WaitForServer(item) : QueueOf(*item).push_back(item);

    for (DownloadItemCallbackInfo& info : item->callbackInfo)
    {
        if (!info.onErrorCallback)
            continue;
        QvDebug::LogError("DownloadManager: retries max number is reached for: " + item->key);
        Log::Guarded(std::exchange(info.onErrorCallback, {}));
    }

    // A page that has been told still shows the file once its server answers again. A page record would come too late.
    if ((fault == Fault::Outage || fault == Fault::Offline) && item->type != DownloadType::JSON && IsAwaited(*item))
        WaitForServer(item);
}

bool DownloadManager::IsAsked(const std::string& name) const
{
    const std::string key = DownloadLocations::FileNamePart(name);
    const auto isIt = [&](const ItemPtr& item) { return item->key == key; };
    for (const Queue* queue : {&inProgressDownloadsDictionary, &_answeredDownloads,
                               &highPriorityNextDownloadsDictionary, &lowPriorityNextDownloadsDictionary})
        if (std::ranges::any_of(*queue, isIt))
            return true;
    return std::ranges::any_of(_waitingForServer, [&](const WaitingItem& waiting) { return isIt(waiting.item); });
}

bool DownloadManager::IsAwaited(const DownloadItem& item)
{
    return std::ranges::any_of(item.callbackInfo, [](const DownloadItemCallbackInfo& info) {
        return std::visit([](const auto& request) { return static_cast<bool>(request.callback); }, info.request);
    });
}

void DownloadManager::WaitForServer(const ItemPtr& item)
{
    const double wait = item->backoff.Next();
    const double due = Time::RealNow() + wait;
    QvDebug::Log(fmt::format("DownloadManager: {} is asked for again in {} s", item->key, wait));
    // It asked for all of those that have used up their attempts, which need not ask again before it does.
    if (item->retries >= MAX_RETRIES)
        for (WaitingItem& waiting : _waitingForServer)
            if (waiting.item->retries >= MAX_RETRIES)
                waiting.due = std::max(waiting.due, due);
    _waitingForServer.push_back({item, due, Url::Origin(_locations.GetServerPath(item->key)), ++_happenings});
}

void DownloadManager::OnServerAnswered(const std::string& url, std::uint64_t sentAt)
{
    // Only an answer to a request sent after a file failed tells that its server is back: a file that fails while its
    // server answers others fails for reasons of its own, and waits out its pauses.
    const std::string server = Url::Origin(url);
    for (WaitingItem& waiting : _waitingForServer)
        if (waiting.server == server && waiting.since < sentAt)
            Hurry(waiting);
}

void DownloadManager::AskAllAgainNow()
{
    for (WaitingItem& waiting : _waitingForServer)
        Hurry(waiting);
}

void DownloadManager::Hurry(WaitingItem& waiting)
{
    _isServerHeard = true;
    waiting.item->backoff.Reset();
    waiting.due = 0;
}

void DownloadManager::RememberUndecodable(const std::string& key, const std::string& reason)
{
    QvDebug::LogError(fmt::format("DownloadManager: {} cannot be used, and is not asked for again: {}", key, reason));
    _undecodable.emplace(key, reason);
}

}
