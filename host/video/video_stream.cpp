#include <algorithm>
#include <cinttypes>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "host/core/background.h"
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

/// What has been downloaded, kept in a nameless temporary file that a worker makes and fills: making a file, and
/// writing to it, may wait a tenth of a second for the disk. Shared with the workers, which may outlive the stream.
struct Spool
{
    enum class Chunk : std::uint8_t
    {
        Missing,
        /// With a worker, on its way into the file.
        Storing,
        There,
    };

    /// On a worker.
    void Store(std::uint64_t start, const std::string& bytes)
    {
        std::call_once(Made, [this] { File = std::make_unique<RandomAccessFile>(std::tmpfile()); });
        const bool isWritten = File->IsOpen() && File->Write(start, AsBytes(bytes));
        const std::scoped_lock lock(Mutex);
        std::fill_n(Chunks.begin() + static_cast<std::ptrdiff_t>(start / CHUNK_SIZE), ChunksIn(bytes.size()),
                    isWritten ? Chunk::There : Chunk::Missing);
        IsFull |= !isWritten;
        Arrived.notify_all();
    }

    bool IsThere(std::size_t chunk) const { return Chunks[chunk] == Chunk::There; }

    static std::size_t ChunksIn(std::uint64_t bytes) { return (bytes + CHUNK_SIZE - 1) / CHUNK_SIZE; }

    std::once_flag Made;
    /// Made before the first chunk is there.
    std::unique_ptr<RandomAccessFile> File;

    // Under the mutex. Only the main thread changes the size, which the first chunk tells.
    mutable std::mutex Mutex;
    std::condition_variable Arrived;
    std::uint64_t Size = 0;
    std::vector<Chunk> Chunks{Chunk::Missing};
    std::size_t LastRead = 0;
    std::optional<std::size_t> Awaited;
    bool IsAborted = false;
    bool IsFull = false;
};

class VideoStream final : public VideoSource
{
public:
    explicit VideoStream(std::string url) : _url(std::move(url)) {}

    std::uint64_t Size() override
    {
        std::unique_lock lock(_spool->Mutex);
        WaitFor(0, lock);
        return _spool->Size;
    }

    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override
    {
        if (offset >= Size())
            return 0;
        {
            std::unique_lock lock(_spool->Mutex);
            _spool->LastRead = offset / CHUNK_SIZE;
            if (!WaitFor(_spool->LastRead, lock))
                return 0;
        }
        return _spool->File->Read(offset, buffer.first(std::min(buffer.size(), CHUNK_SIZE - offset % CHUNK_SIZE)));
    }

    Result<> Update() override
    {
        if (const std::scoped_lock lock(_spool->Mutex); _spool->IsFull)
            return Failure{"There is no room for the video"};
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
        const std::scoped_lock lock(_spool->Mutex);
        return std::ranges::all_of(_spool->Chunks, [](Spool::Chunk chunk) { return chunk == Spool::Chunk::There; });
    }

    bool IsStarved() const override
    {
        const std::scoped_lock lock(_spool->Mutex);
        return _spool->Awaited && !_spool->IsThere(*_spool->Awaited);
    }

    VideoRange Buffered() const override
    {
        const std::scoped_lock lock(_spool->Mutex);
        if (_spool->Size == 0)
            return {};
        std::size_t first = _spool->LastRead, end = _spool->LastRead;
        while (first > 0 && _spool->IsThere(first - 1))
            --first;
        while (end < _spool->Chunks.size() && _spool->IsThere(end))
            ++end;
        const auto share = [this](std::size_t chunk) {
            return std::min(1.0f, float(chunk * CHUNK_SIZE) / float(_spool->Size));
        };
        return {share(first), share(end)};
    }

    void Abort() override
    {
        const std::scoped_lock lock(_spool->Mutex);
        _spool->IsAborted = true;
        _spool->Arrived.notify_all();
    }

private:
    bool WaitFor(std::size_t chunk, std::unique_lock<std::mutex>& lock)
    {
        _spool->Awaited = chunk;
        _spool->Arrived.wait(lock, [&] { return _spool->IsAborted || _spool->IsThere(chunk); });
        _spool->Awaited.reset();
        return !_spool->IsAborted;
    }

    /// From the reader's place to the end, and then what it skipped.
    void RequestMissing()
    {
        const std::scoped_lock lock(_spool->Mutex);
        const std::vector<Spool::Chunk>& chunks = _spool->Chunks;
        for (std::size_t step = 0; step < chunks.size() && _requests.size() < PARALLEL_REQUESTS; ++step)
        {
            const std::size_t chunk = (_spool->LastRead + step) % chunks.size();
            if (chunks[chunk] == Spool::Chunk::Missing && !_requests.contains(chunk))
                _requests[chunk] =
                    Service<HttpClient>().Send(HttpRequest::GetRange(_url, chunk * CHUNK_SIZE, LengthOf(chunk)));
        }
    }

    std::uint64_t LengthOf(std::size_t chunk) const
    {
        return _spool->Size == 0 ? CHUNK_SIZE : std::min(CHUNK_SIZE, _spool->Size - chunk * CHUNK_SIZE);
    }

    Result<> Take(std::size_t chunk, const HttpResponse& reply)
    {
        // Without a network, the child is better told at once than kept waiting for the video to open.
        const bool mayPass = reply.IsOutage() && (_spool->Size > 0 || Service<Device>().IsInternetReachable());
        if (mayPass && (_spool->Size > 0 || ++_failedOpenings < OPENING_ATTEMPTS))
        {
            _retryAt = Time::RealNow() + (_spool->Size > 0 ? RETRY_DELAY : _openingBackoff.Next());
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
        if (size == 0 || size > MAX_SIZE || (_spool->Size > 0 && size != _spool->Size))
            return misfit;

        {
            const std::scoped_lock lock(_spool->Mutex);
            _spool->Size = size;
            _spool->Chunks.resize(Spool::ChunksIn(size), Spool::Chunk::Missing);
            std::fill_n(_spool->Chunks.begin() + static_cast<std::ptrdiff_t>(start / CHUNK_SIZE),
                        Spool::ChunksIn(reply.Body.size()), Spool::Chunk::Storing);
        }
        _store([spool = _spool, start, bytes = reply.Body] { spool->Store(start, bytes); });
        return {};
    }

    const std::string _url;
    const std::shared_ptr<Spool> _spool = std::make_shared<Spool>();
    const WorkQueue _store = BackgroundQueue();

    // The main thread's.
    std::map<std::size_t, HttpCallPtr> _requests;
    double _retryAt = 0;
    int _failedOpenings = 0;
    Backoff _openingBackoff{RETRY_DELAY, LONGEST_OPENING_DELAY};
};

}

std::shared_ptr<VideoSource> OpenVideoStream(std::string url)
{
    return std::make_shared<VideoStream>(std::move(url));
}

}
