/*
 * Decodes a video's pictures and sound on a worker thread, somewhat ahead of the position that the
 * main thread reports. The main thread's calls change the wanted position or leave a seek under
 * the mutex, and the worker takes one job at a time, a seek before anything else. Pictures wait in
 * a short queue whose front is the one to show; sound goes to a queue shared with the mixer. An
 * error, once set, ends the worker's loop and fails each later poll.
 */
#include <condition_variable>
#include <thread>
#include <utility>

#include "host/video/picture_reader.h"
#include "host/video/sound_track.h"
#include "host/video/video_feed.h"

namespace Moonpebble
{
namespace
{

constexpr std::size_t PICTURES_AHEAD = 6;

class ThreadedFeed final : public VideoFeed
{
public:
    ThreadedFeed(std::shared_ptr<VideoSource> source, Mixer* mixer) : _source(std::move(source)), _isHeard(mixer)
    {
        // Without a mixer nothing would drain the queue. Ended at once, it does not count as run
        // dry, which would pass for a stall.
        if (mixer)
            mixer->Add(_sound);
        else
            _sound->End();
        // The header of a file is read in a moment, and the player is asked about it straight after opening.
        if (_source->IsComplete() && !ReadHeader())
            return;
        _worker = std::jthread(std::bind_front(&ThreadedFeed::Work, this));
    }

    // The worker may be waiting for bytes. Unless that wait is ended first, joining the thread
    // could block for good.
    ~ThreadedFeed() override { _source->Abort(); }

    Result<Status> Poll(double position) override
    {
        const std::scoped_lock lock(_mutex);
        if (!_error.empty())
            return Failure{_error};
        _position = position;
        DropPastPictures();
        _wake.notify_one();
        // The last queued picture is already the one on show, so a single one with more to come
        // counts as dry. Slow decoding alone is no starvation: a reader must be waiting for bytes
        // too.
        const bool hasRunDry = (_pictures.size() <= 1 && !_hasAllPictures) || _sound->HasRunDry();
        return Status{_info, _isReady, hasRunDry && _source->IsStarved(), _sound->Time()};
    }

    void Seek(double position, bool exact) override
    {
        const std::scoped_lock lock(_mutex);
        // While the slider is dragged, each seek replaces the last before its picture has been drawn.
        Show();
        // A pending seek also tells the worker that whatever it is decoding just now belongs to
        // the old place.
        _seek = _position = position;
        _isExact = exact;
        _isReady = _hasAllPictures = false;
        _pictures.clear();
        if (_isHeard)
            _sound->Restart(position);
        _wake.notify_one();
    }

    std::optional<YuvFrame> PictureAt(double position) override
    {
        const std::scoped_lock lock(_mutex);
        _position = position;
        DropPastPictures();
        Show();
        return _shown ? std::optional(_shown->View()) : std::nullopt;
    }

    void SetSound(bool playing, float gain) override
    {
        _sound->IsPlaying = playing;
        _sound->Gain = gain;
    }

private:
    using Lock = std::unique_lock<std::mutex>;

    /// Decoding, which may wait for the network, always happens with the lock released.
    static auto Unlocked(Lock& lock, auto work)
    {
        // A seek may slip in while the lock is released, so callers look at `_seek` again before
        // they use the result.
        lock.unlock();
        auto result = work();
        lock.lock();
        return result;
    }

    bool ReadHeader()
    {
        auto reader = PictureReader::Open(_source);
        const std::scoped_lock lock(_mutex);
        _error = reader.Error();
        if (reader)
            _info = _pictureReader.emplace(*std::move(reader)).Info();
        return _error.empty();
    }

    void Work(std::stop_token stop)
    {
        if (!_pictureReader && !ReadHeader())
            return;
        if (_isHeard)
        {
            // Sound that cannot be opened is no error: the reader stays empty, the queue is ended
            // and the pictures play on.
            if (auto decoder = TrackDecoder::Open(_source, Container::Mp4, AVMEDIA_TYPE_AUDIO))
                _soundReader.emplace(*std::move(decoder));
        }

        Lock lock(_mutex);
        const auto hasWork = [this] { return _seek || WantsPictures(PICTURES_AHEAD) || _sound->WantsMore(); };
        // The wait also returns true when a stop was requested while there is work, hence the
        // second question.
        while (_error.empty() && _wake.wait(lock, stop, hasWork) && !stop.stop_requested())
        {
            // Below two pictures, pictures come first; from two on, sound does, and pictures fill
            // up to six once it has enough.
            if (_seek)
                SeekReaders(lock);
            else if (WantsPictures(2) || !_sound->WantsMore())
                DecodePicture(lock);
            else
                DecodeSound(lock);
        }
    }

    bool WantsPictures(std::size_t count) const { return !_hasAllPictures && _pictures.size() < count; }

    void SeekReaders(Lock& lock)
    {
        const double position = *std::exchange(_seek, std::nullopt);
        lock.unlock();
        _pictureReader->Seek(position);
        if (_soundReader)
            _soundReader->Seek(position);
        lock.lock();
    }

    void DecodePicture(Lock& lock)
    {
        const Result<PicturePtr> picture = Unlocked(lock, [this] { return _pictureReader->Next(); });
        // The queue was emptied for the new position, and a picture from the old one, or its
        // error, must not enter it.
        if (_seek)
            return;
        _error = picture.Error();
        if (!picture)
            return;

        if (*picture)
            _pictures.push_back(*picture);
        else
            _hasAllPictures = true;
        DropPastPictures();
        // An exact seek is ready once a picture beyond the position has come, which proves the one
        // before it right. Seeking to 2.0 with pictures at 1.9, 1.96 and 2.04, it is ready at
        // 2.04, with 1.96 in front.
        if (_pictures.empty())
            _error = "The video has no pictures";
        else if (!_isExact || _hasAllPictures || !_pictures.back()->IsDueAt(_position))
            _isReady = true;
    }

    void DecodeSound(Lock& lock)
    {
        const auto samples = Unlocked(lock, [this] { return _soundReader ? _soundReader->Next() : std::nullopt; });
        if (_seek)
            return;
        if (samples)
            _sound->Append(*samples);
        else
            _sound->End();
    }

    void DropPastPictures()
    {
        // One picture always stays. At position 0.05, of pictures at 0, 0.04 and 0.08 only the
        // first goes.
        while (_pictures.size() > 1 && _pictures[1]->IsDueAt(_position))
            _pictures.pop_front();
    }

    void Show()
    {
        // Ready implies a picture in front: dropping leaves one, and a seek clears the flag and
        // the queue together.
        if (_isReady)
            _shown = _pictures.front();
    }

    const std::shared_ptr<VideoSource> _source;
    const bool _isHeard;
    const std::shared_ptr<SoundQueue> _sound = std::make_shared<SoundQueue>();

    // The main thread's.
    PicturePtr _shown;

    // The worker's.
    std::optional<PictureReader> _pictureReader;
    std::optional<SoundReader> _soundReader;

    // Shared, under the mutex.
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::optional<VideoInfo> _info;
    std::string _error;
    std::deque<PicturePtr> _pictures;
    std::optional<double> _seek;
    double _position = 0;
    bool _isExact = true;
    bool _isReady = false;
    bool _hasAllPictures = false;

    // Last, so that it is joined before anything it uses goes.
    std::jthread _worker;
};

}

std::unique_ptr<VideoFeed> MakeThreadedFeed(std::shared_ptr<VideoSource> source, Mixer* mixer)
{
    return std::make_unique<ThreadedFeed>(std::move(source), mixer);
}

}
