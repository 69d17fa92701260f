#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Private to the host's sources.

namespace Moonpebble
{

/// Threads kept for work that a frame waits for and that splits into parts, such as the rows of a picture. They are
/// started when first needed and sleep in between.
class SideBySide
{
public:
    /// As many parts at most as the processor has cores.
    explicit SideBySide(int mostParts);
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;
    ~SideBySide();

    /// How many parts `Run` splits work into.
    int Parts() const { return _parts; }
    /// Calls `part` for each of `Parts()` parts, on the kept threads and on this one, and returns when all are done.
    /// This thread takes parts too, so that the work is done even while the others are slow to wake.
    void Run(const std::function<void(int)>& part);

private:
    void Serve(const std::stop_token& stop);
    /// Takes the parts that are left one by one, with the lock held on entry and on return.
    void TakeParts(std::unique_lock<std::mutex>& lock);

    int _parts;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _done;
    const std::function<void(int)>* _part = nullptr;
    std::uint64_t _round = 0;
    int _next = 0;
    int _left = 0;
    std::vector<std::jthread> _threads;
};

}
