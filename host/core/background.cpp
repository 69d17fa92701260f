/*
 * Runs jobs on a few worker threads and reports their completion on the main thread. A job's
 * callback stays in a map under its number while the work goes through a locked queue; finished
 * numbers come back to `Pump`, which calls the callbacks. Under the virtual clock no threads are
 * started, so `Pump` first runs the waiting work itself.
 */
#include "host/core/background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/core/time.h"

namespace Moonpebble
{
namespace
{

class Workers : public FrameService
{
public:
    ~Workers() override { Finish(); }

    void Add(std::function<void()> work, Callback<> done)
    {
        // Callbacks stay on the main thread; workers know a job only by its number.
        _callbacks.emplace(++_lastId, std::move(done));
        StartThreads();
        Queue({_lastId, std::move(work)});
    }

    WorkQueue OpenQueue()
    {
        // Started here because the returned function may be called on any thread, while `_threads`
        // belongs to the main one.
        StartThreads();
        return [this](std::function<void()> work) { Queue({NO_CALLBACK, std::move(work)}); };
    }

    void Pump() override
    {
        if (_threads.empty())
            RunWaiting();
        // The lock is released before the callbacks run, so they can queue more work without
        // blocking themselves.
        for (const std::uint64_t id : TakeFinished())
            Log::Guarded(_callbacks.extract(id).mapped());
    }

    void OnQuit() override { Finish(); }

private:
    static constexpr std::uint64_t NO_CALLBACK = 0;

    struct Job
    {
        std::uint64_t Id;
        std::function<void()> Work;
    };

    void StartThreads()
    {
        while (!Time::IsVirtual() && _threads.size() < _mostThreads)
            _threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Queue(Job job)
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(job));
        _hasWork.notify_one();
    }

    void Serve(const std::stop_token& stop)
    {
        while (!stop.stop_requested())
        {
            RunWaiting();
            std::unique_lock lock(_mutex);
            _hasWork.wait(lock, stop, [this] { return !_waiting.empty(); });
        }
    }

    void RunWaiting()
    {
        std::unique_lock lock(_mutex);
        while (!_waiting.empty())
        {
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            // Work runs unlocked, and what it captured is destroyed before its number is reported.
            // Work that throws is logged and still counts as finished.
            Log::Guarded(std::exchange(job.Work, nullptr));
            lock.lock();
            if (job.Id != NO_CALLBACK)
                _finished.push_back(job.Id);
        }
    }

    std::vector<std::uint64_t> TakeFinished()
    {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

    void Finish()
    {
        // Clearing stops and joins the threads; work they left, or all of it when there were none,
        // then runs here. Callbacks are not called.
        _threads.clear();
        RunWaiting();
    }

    /// Counted once: the system reads a file to count the processors, and work is given in every frame.
    const std::size_t _mostThreads = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    std::uint64_t _lastId = NO_CALLBACK;
    std::map<std::uint64_t, Callback<>> _callbacks;

    // Guards `_waiting` and `_finished`, which the workers and the main thread share.
    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<Job> _waiting;
    std::vector<std::uint64_t> _finished;
    std::vector<std::jthread> _threads;
};

}

WorkQueue BackgroundQueue()
{
    return Service<Workers>().OpenQueue();
}

void RunInBackground(std::function<void()> work, Callback<> done)
{
    Service<Workers>().Add(std::move(work), std::move(done));
}

}
