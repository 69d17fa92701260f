/*
 * Splits a job into numbered parts that kept threads and the caller take from a shared counter
 * under one mutex. `Run` posts the job and raises the round to wake `Serve`, and both drain it
 * through `TakeParts`. `Run` returns once no part is unfinished.
 */
#include "host/graphics/side_by_side.h"

#include <algorithm>
#include <system_error>

namespace Moonpebble
{

// An unknown core count, given as 0, becomes one part, run by the caller.
SideBySide::SideBySide(int mostParts)
    : _parts(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(mostParts, 1)))
{}

SideBySide::~SideBySide()
{
    // `_threads` is declared last, so its threads are joined before the mutex goes.
    for (std::jthread& thread : _threads)
        thread.request_stop();
    _wake.notify_all();
}

void SideBySide::Run(const std::function<void(int)>& part)
{
    std::unique_lock lock(_mutex);
    // A thread that cannot be started leaves its parts to the others.
    if (_threads.empty())
        for (int i = 1; i < _parts; ++i)
            try
            {
                _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
            }
            catch (const std::system_error&)
            {
                break;
            }
    _part = &part;
    _next = 0;
    _left = _parts;
    ++_round;
    _wake.notify_all();
    TakeParts(lock);
    _done.wait(lock, [&] { return _left == 0; });
    _part = nullptr;
}

void SideBySide::Serve(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    for (std::uint64_t seen = _round; _wake.wait(lock, stop, [&] { return _round != seen; }); seen = _round)
        TakeParts(lock);
}

void SideBySide::TakeParts(std::unique_lock<std::mutex>& lock)
{
    while (_part && _next < _parts)
    {
        const int part = _next++;
        // Stays valid while unlocked, as `Run` cannot return before this part is counted off.
        const std::function<void(int)>& work = *_part;
        lock.unlock();
        work(part);
        lock.lock();
        if (--_left == 0)
            _done.notify_one();
    }
}

}
