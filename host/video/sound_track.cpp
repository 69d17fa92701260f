/*
 * Decodes sound into interleaved samples and queues them for playback. SoundReader makes the
 * samples after a seek begin at the time asked for. SoundQueue holds them under a mutex, so
 * filling and rendering may happen on different threads, and its time advances by what has been
 * rendered.
 */
#include "host/video/sound_track.h"

#include <algorithm>

namespace Moonpebble
{
namespace
{

constexpr double SECONDS_AHEAD = 1;
constexpr double MAX_LEADING_SILENCE = 30;

std::size_t SamplesIn(double seconds)
{
    // Rounds before multiplying by the channels, so the count always covers whole sample frames
    // and never shifts the channels.
    return static_cast<std::size_t>(std::llround(seconds * OUTPUT_FORMAT.Frequency)) * OUTPUT_FORMAT.Channels;
}

}

std::optional<std::vector<float>> SoundReader::Next()
{
    const auto frame = _decoder->Next();
    if (!frame || !*frame)
        return std::nullopt;

    std::vector<float> samples;
    _resampler.Append(**frame, samples);
    if (!_start)
        return samples;

    // After a seek to 10 seconds, a frame at 9.98 loses its first 0.02 seconds, and one at 10.5
    // gets half a second of silence in front.
    const double early = *_start - _decoder->TimeOf(**frame);
    if (early < 0)
        samples.insert(samples.begin(), SamplesIn(std::min(-early, MAX_LEADING_SILENCE)), 0.0f);
    else
        samples.erase(samples.begin(), samples.begin() + std::min(SamplesIn(early), samples.size()));
    // A frame wholly before the target is emptied, and _start stays set so that the next one is
    // trimmed too.
    if (!samples.empty())
        _start.reset();
    return samples;
}

void SoundReader::Seek(double seconds)
{
    _decoder->Seek(seconds);
    // A fresh resampler holds no sound from before the jump.
    _resampler = Resampler(OUTPUT_FORMAT);
    _start = seconds;
}

void SoundQueue::Restart(double seconds)
{
    const std::scoped_lock lock(_mutex);
    _samples.clear();
    _time = seconds;
    _hasEnded = false;
}

void SoundQueue::Append(std::span<const float> samples)
{
    const std::scoped_lock lock(_mutex);
    _samples.insert(_samples.end(), samples.begin(), samples.end());
}

void SoundQueue::End()
{
    const std::scoped_lock lock(_mutex);
    _hasEnded = true;
}

bool SoundQueue::WantsMore() const
{
    const std::scoped_lock lock(_mutex);
    return !_hasEnded && _samples.size() < SamplesIn(SECONDS_AHEAD);
}

bool SoundQueue::HasRunDry() const
{
    const std::scoped_lock lock(_mutex);
    // An empty queue counts as dry only while more is expected; after End it is simply finished,
    // and Time returns nothing.
    return !_hasEnded && _samples.empty();
}

std::optional<double> SoundQueue::Time() const
{
    const std::scoped_lock lock(_mutex);
    if (_hasEnded && _samples.empty())
        return std::nullopt;
    return _time;
}

void SoundQueue::Render(std::span<float> output)
{
    if (!IsPlaying)
        return;
    const std::scoped_lock lock(_mutex);
    const std::size_t count = std::min(output.size(), _samples.size());
    std::copy_n(_samples.begin(), count, output.begin());
    _samples.erase(_samples.begin(), _samples.begin() + count);
    // Counts only the samples delivered, so the time stands still while the queue is empty. The
    // rest of the output is left as it was.
    _time += static_cast<double>(count) / static_cast<double>(SamplesIn(1));
}

}
