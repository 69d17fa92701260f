#pragma once

#include <deque>
#include <map>

#include "framework/resources/resource_item_info.h"
#include "framework/views/behaviour_base.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

struct ILoadingSettings
{
    /// The pause after a batch that began with requests in the main queue.
    float LoadingIntervalSec = 0;
    /// The pause after a batch that began with failed requests only.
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
    Event<const std::string&> OnError;
    Event<const std::string&> OnLogMessage;

    virtual ~IResourceLoader() = default;

    virtual bool IsPause() const = 0;
    virtual bool IsLoading() const = 0;
    /// The request in progress does not count.
    virtual bool HaveUrlsForLoading() const = 0;

    virtual void Initialize(const ILoadingSettings& settings) = 0;
    virtual void AddToQueue(ResourceItemPtr item) = 0;
    virtual void AddToQueue(const std::vector<ResourceItemPtr>& items) = 0;
    /// Puts the request at the front, or moves it there.
    virtual void ForceLoading(ResourceItemPtr item) = 0;
    /// The request in progress goes back to the front of the queue.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

/// Fetches web resources one after another. A request that fails is tried again whenever no other waits, for ever.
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
    void StartLoadingIfNeeded();
    Routine ResourceLoadingFlow();
    Routine Fetch(ResourceItemPtr item);
    /// A failure is tried again later, unless it is `isLasting`.
    void Complete(const ResourceItemPtr& item, Result<ResourceValue> outcome, bool isLasting = false);
    void Unlist(const ResourceItemPtr& item);

    ILoadingSettings _settings;
    RoutineHandle _loadingActivity;
    std::deque<ResourceItemPtr> _mainQueue;
    std::deque<ResourceItemPtr> _failedLoadingQueue;
    std::deque<ResourceItemPtr> _inProgressQueue;
    bool _isPause = false;
    /// The routine's first step raises events before there is a handle to it.
    bool _isStarting = false;
    /// A routine that a handler pauses runs on to its next wait, and must begin no fetch on the way.
    int _pauseCount = 0;
    /// What arrived and could not be read, by kind and address, with the reason: it is not fetched again in this run.
    std::map<std::pair<ResourceType, std::string>, std::string> _unreadable;
};

}
