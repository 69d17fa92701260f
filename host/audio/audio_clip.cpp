/*
 * Holds a sound as float samples, 16-bit samples or a whole Ogg file, and reads it out as floats.
 * The factories settle format and length; ReadFrom then gives a reader with its own position,
 * which GetData uses too. A mutex guards the samples in memory, so that SetData and the readers
 * take turns.
 */
#include "host/audio/audio_clip.h"

#include <algorithm>

#include "host/audio/ogg_vorbis.h"

namespace Moonpebble
{
namespace
{

using OggFile = std::shared_ptr<const Bytes>;

template <class Sample>
AudioClipPtr MakeClip(std::string name, SoundFormat format, std::vector<Sample> samples)
{
    if (format.Channels <= 0 || format.Frequency <= 0)
        throw std::invalid_argument("A sound needs at least one channel and a frequency");
    // Drops an unfinished last frame: 7 stereo samples become 3 frames, 6 samples.
    const std::size_t frames = samples.size() / format.Channels;
    samples.resize(frames * format.Channels);
    return std::make_shared<AudioClip>(std::move(name), format, frames, std::move(samples));
}

template <class Sample>
void CopySamples(const std::vector<Sample>& samples, std::size_t first, float fullScale, std::span<float> buffer)
{
    // A start past the end gives silence. With 1000 samples, a start of 900 and a buffer of 256,
    // 100 are copied and 156 zeroed.
    first = std::min(first, samples.size());
    const auto wanted = std::span(samples).subspan(first, std::min(buffer.size(), samples.size() - first));
    const auto end =
        std::ranges::transform(wanted, buffer.begin(), [=](Sample value) { return value / fullScale; }).out;
    std::fill(end, buffer.end(), 0.0f);
}

}

AudioClipPtr AudioClip::FromSamples(std::string name, SoundFormat format, std::vector<float> samples)
{
    return MakeClip(std::move(name), format, std::move(samples));
}

AudioClipPtr AudioClip::FromPcm16(std::string name, SoundFormat format, std::vector<std::int16_t> samples)
{
    return MakeClip(std::move(name), format, std::move(samples));
}

Result<AudioClipPtr> AudioClip::FromOgg(std::string name, Bytes file)
{
    // Shared, so that copies of the clip do not duplicate the file.
    OggFile shared = std::make_shared<const Bytes>(std::move(file));
    const Result<OggInfo> info = InspectOgg(shared);
    if (!info)
        return Failure{info.Error()};
    return std::make_shared<AudioClip>(std::move(name), info->Format, info->Frames, std::move(shared));
}

AudioClip::AudioClip(std::string name, SoundFormat format, std::size_t frames, Storage storage)
    : _name(std::move(name)), _format(format), _frames(frames), _storage(std::move(storage))
{}

AudioClipPtr AudioClip::Copy(std::string name) const
{
    const std::scoped_lock lock(_samplesMutex);
    return std::make_shared<AudioClip>(std::move(name), _format, _frames, _storage);
}

std::size_t AudioClip::StoredBytes() const
{
    // Goes without the lock: SetData overwrites samples in place and leaves their number alone.
    return std::visit(
        []<class Stored>(const Stored& stored) {
            if constexpr (std::is_same_v<Stored, OggFile>)
                return stored->size();
            else
                return stored.size() * sizeof(typename Stored::value_type);
        },
        _storage);
}

std::vector<float> AudioClip::GetData(std::size_t firstFrame, std::size_t frames) const
{
    std::vector<float> samples(frames * Channels());
    ReadFrom(firstFrame)(samples);
    return samples;
}

void AudioClip::SetData(std::size_t firstFrame, std::span<const float> samples)
{
    const std::scoped_lock lock(_samplesMutex);
    // Works for float clips only; with other storage std::get throws. Samples beyond the end are
    // dropped, as the clip does not grow.
    const auto room =
        std::span(std::get<std::vector<float>>(_storage)).subspan(std::min(firstFrame, _frames) * Channels());
    std::copy_n(samples.begin(), std::min(samples.size(), room.size()), room.begin());
}

AudioClip::Reader AudioClip::ReadFrom(std::size_t firstFrame) const
{
    if (const auto* file = std::get_if<OggFile>(&_storage))
        return ReadOgg(*file, {_format, _frames}, firstFrame);

    // The reader keeps the clip alive, which must itself be held by a shared pointer. The lock is
    // taken per buffer, so new data is heard from the next buffer on.
    return [clip = shared_from_this(), next = firstFrame * Channels()](std::span<float> buffer) mutable {
        const std::scoped_lock lock(clip->_samplesMutex);
        if (const auto* floats = std::get_if<std::vector<float>>(&clip->_storage))
            CopySamples(*floats, next, 1, buffer);
        else
            CopySamples(std::get<std::vector<std::int16_t>>(clip->_storage), next, INT16_MAX, buffer);
        // Moves on even past the end, where buffers are filled with zeros.
        next += buffer.size();
    };
}

}
