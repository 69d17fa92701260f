#include <algorithm>
#include <cinttypes>
#include <condition_variable>
#include <map>
#include <mutex>

#include "host/core/time.h"
#include "host/device/device.h"
#include "host/net/backoff.h"
#include "host/net/http_client.h"
#include "host/video/random_access_file.h"
#include "host/video/video_source.h"

namespace Moonpebble
{
namespace
{

constexpr std::uint64_t CHUNK_SIZE = 256 << 10;
constexpr std::uint64_t MAX_SIZE = std::uint64_t{4} << 30;
constexpr std::size_t PARALLEL_REQUESTS = 4;
constexpr double RETRY_DELAY = 1;
/// Before it opens, the video waits out a short outage of its server, with longer pauses each time: 15 s in all. Once
/// it has opened there is no limit: it stalls until the server or the network is back.
constexpr int OPENING_ATTEMPTS = 5;
constexpr double LONGEST_OPENING_DELAY = 8;

/// Keeps what it has downloaded in a nameless temporary file.
class VideoStream final : public VideoSource
{
public:
    explicit VideoStream(std::string url) : _url(std::move(url)) {}

    std::uint64_t Size() override
    {
        std::unique_lock lock(_mutex);
        WaitFor(0, lock);
        return _size;
    }

    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override
    {
        if (offset >= Size())
            return 0;
        {
            std::unique_lock lock(_mutex);
            _lastRead = offset / CHUNK_SIZE;
            if (!WaitFor(_lastRead, lock))
                return 0;
        }
        return _file.Read(offset, buffer.first(std::min(buffer.size(), CHUNK_SIZE - offset % CHUNK_SIZE)));
    }

    Result<> Update() override
    {
        for (auto entry = _requests.begin(); entry != _requests.end();)
        {
            const auto& [chunk, call] = *entry;
            if (!call->IsDone())
            {
                ++entry;
                continue;
            }
            if (auto taken = Take(chunk, call->Response()); !taken)
                return taken;
            entry = _requests.erase(entry);
        }
        if (Time::RealNow() >= _retryAt)
            RequestMissing();
        return {};
    }

    bool IsComplete() const override
    {
        const std::scoped_lock lock(_mutex);
        return std::ranges::count(_isThere, false) == 0;
    }

    bool IsStarved() const override
    {
        const std::scoped_lock lock(_mutex);
        return _awaited && !_isThere[*_awaited];
    }

    VideoRange Buffered() const override
    {
        const std::scoped_lock lock(_mutex);
        if (_size == 0)
            return {};
        std::size_t first = _lastRead, end = _lastRead;
        while (first > 0 && _isThere[first - 1])
            --first;
        while (end < _isThere.size() && _isThere[end])
            ++end;
        const auto share = [this](std::size_t chunk) {
            return std::min(1.0f, float(chunk * CHUNK_SIZE) / float(_size));
        };
        return {share(first), share(end)};
    }

    void Abort() override
    {
        const std::scoped_lock lock(_mutex);
        _isAborted = true;
        _arrived.notify_all();
    }

private:
    bool WaitFor(std::size_t chunk, std::unique_lock<std::mutex>& lock)
    {
        _awaited = chunk;
        _arrived.wait(lock, [&] { return _isAborted || _isThere[chunk]; });
        _awaited.reset();
        return !_isAborted;
    }

    /// From the reader's place to the end, and then what it skipped.
    void RequestMissing()
    {
        const std::scoped_lock lock(_mutex);
        for (std::size_t step = 0; step < _isThere.size() && _requests.size() < PARALLEL_REQUESTS; ++step)
        {
            const std::size_t chunk = (_lastRead + step) % _isThere.size();
            if (!_isThere[chunk] && !_requests.contains(chunk))
                _requests[chunk] =
                    Service<HttpClient>().Send(HttpRequest::GetRange(_url, chunk * CHUNK_SIZE, LengthOf(chunk)));
        }
    }

    std::uint64_t LengthOf(std::size_t chunk) const
    {
        return _size == 0 ? CHUNK_SIZE : std::min(CHUNK_SIZE, _size - chunk * CHUNK_SIZE);
    }

    Result<> Take(std::size_t chunk, const HttpResponse& reply)
    {
        // Without a network, the child is better told at once than kept waiting for the video to open.
        const bool mayPass = reply.IsOutage() && (_size > 0 || Service<Device>().IsInternetReachable());
        if (mayPass && (_size > 0 || ++_failedOpenings < OPENING_ATTEMPTS))
        {
            _retryAt = Time::RealNow() + (_size > 0 ? RETRY_DELAY : _openingBackoff.Next());
            return {};
        }
        if (reply.Failed())
            return Failure{reply.Error};

        // A server that knows no ranges sends the whole file.
        std::uint64_t start = 0, size = reply.Body.size();
        const Failure misfit{"The server's reply is not the part of the video that was asked for"};
        if (reply.Status == 206)
        {
            const std::string range = reply.Headers.Find("Content-Range").value_or("");
            const bool isRange =
                std::sscanf(range.c_str(), "bytes %19" SCNu64 "-%*[0-9]/%19" SCNu64, &start, &size) == 2;
            if (!isRange || start != chunk * CHUNK_SIZE || start >= size ||
                reply.Body.size() != std::min(CHUNK_SIZE, size - start))
                return misfit;
        }
        if (size == 0 || size > MAX_SIZE || (_size > 0 && size != _size))
            return misfit;
        if (!_file.IsOpen() || !_file.Write(start, reply.Data()))
            return Failure{"There is no room for the video"};

        const auto chunksIn = [](std::uint64_t bytes) { return (bytes + CHUNK_SIZE - 1) / CHUNK_SIZE; };
        const std::scoped_lock lock(_mutex);
        _size = size;
        _isThere.resize(chunksIn(size));
        std::fill_n(_isThere.begin() + start / CHUNK_SIZE, chunksIn(reply.Body.size()), true);
        _arrived.notify_all();
        return {};
    }

    const std::string _url;
    RandomAccessFile _file{std::tmpfile()};

    // The main thread's.
    std::map<std::size_t, HttpCallPtr> _requests;
    double _retryAt = 0;
    int _failedOpenings = 0;
    Backoff _openingBackoff{RETRY_DELAY, LONGEST_OPENING_DELAY};

    // Shared, under the mutex. Only the main thread changes the size, which the first chunk tells.
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::uint64_t _size = 0;
    std::vector<bool> _isThere{false};
    std::size_t _lastRead = 0;
    std::optional<std::size_t> _awaited;
    bool _isAborted = false;
};

}

std::shared_ptr<VideoSource> OpenVideoStream(std::string url)
{
    return std::make_shared<VideoStream>(std::move(url));
}

}
