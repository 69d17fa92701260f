#pragma once

#include <deque>
#include <map>

#include "framework/resources/resource_item_info.h"
#include "framework/views/behaviour_base.h"
#include "host/net/backoff.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

struct ILoadingSettings
{
    /// The pause after a batch that began with requests in the main queue.
    float LoadingIntervalSec = 0;
    /// The longest pause before a failed request is fetched again. The first is shorter, and each failure in a row
    /// doubles it.
    float FailedLoadingRetryIntervalSec = 0;
    /// Counts in whole seconds; less than one means none.
    float MaxLoadingTimeoutSec = 0;
    /// How many requests are fetched between two pauses.
    int MaxResourcesLoadedInOneTime = 1;
};

class IResourceLoader
{
public:
    Event<const ResourceItemPtr&> OnLoaded;
    /// A fetch has failed; the request is fetched again unless what came cannot be read.
    Event<const ResourceItemPtr&> OnFailed;
    Event<const std::string&> OnError;
    Event<const std::string&> OnLogMessage;

    virtual ~IResourceLoader() = default;

    virtual bool IsPause() const = 0;
    virtual bool IsLoading() const = 0;
    /// The request in progress does not count.
    virtual bool HaveUrlsForLoading() const = 0;

    virtual void Initialize(const ILoadingSettings& settings) = 0;
    /// A request for the address of one that waits after failing takes its place.
    virtual void AddToQueue(ResourceItemPtr item) = 0;
    virtual void AddToQueue(const std::vector<ResourceItemPtr>& items) = 0;
    /// Puts the request at the front, or moves it there.
    virtual void ForceLoading(ResourceItemPtr item) = 0;
    /// The request in progress goes back to the front of the queue.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

/// Fetches web resources one after another. A request that fails is tried again, for ever, each time after a longer
/// pause up to a bound; meanwhile the others go on.
class ResourceLoader : public BehaviourBase, public IResourceLoader
{
public:
    bool IsPause() const override { return _isPause; }
    bool IsLoading() const override { return _isStarting || _loadingActivity.IsRunning(); }
    bool HaveUrlsForLoading() const override { return !_mainQueue.empty() || !_failedLoadingQueue.empty(); }

    void Initialize(const ILoadingSettings& settings) override { _settings = settings; }
    void AddToQueue(ResourceItemPtr item) override;
    void AddToQueue(const std::vector<ResourceItemPtr>& items) override;
    void ForceLoading(ResourceItemPtr item) override;
    void Pause() override;
    void Resume() override;

private:
    /// A request that has failed, until its next fetch.
    struct FailedRequest
    {
        ResourceItemPtr Item;
        /// In real seconds.
        double Due = 0;
    };
    using Address = std::pair<ResourceType, std::string>;

    void Enqueue(ResourceItemPtr item, bool isFirst);
    void StartLoadingIfNeeded();
    /// The first of the main queue, else the first failed request whose pause is over; none else.
    ResourceItemPtr NextToFetch() const;
    Routine ResourceLoadingFlow();
    Routine Fetch(ResourceItemPtr item);
    /// A failure is tried again later, unless it is `isLasting`.
    void Complete(const ResourceItemPtr& item, Result<ResourceValue> outcome, bool isLasting = false);
    void Unlist(const ResourceItemPtr& item);

    ILoadingSettings _settings;
    RoutineHandle _loadingActivity;
    std::deque<ResourceItemPtr> _mainQueue;
    std::deque<FailedRequest> _failedLoadingQueue;
    std::deque<ResourceItemPtr> _inProgressQueue;
    bool _isPause = false;
    /// The routine's first step raises events before there is a handle to it.
    bool _isStarting = false;
    /// A routine that a handler pauses runs on to its next wait, and must begin no fetch on the way.
    int _pauseCount = 0;
    /// What arrived and could not be read, by kind and address, with the reason: it is not fetched again in this run.
    std::map<Address, std::string> _unreadable;
    /// Of the addresses whose last fetch failed. A new request for one of them goes on from there.
    std::map<Address, Backoff> _pauses;
};

}
