#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <variant>

#include "host/audio/sound_format.h"
#include "host/core/bytes.h"
#include "host/core/result.h"

namespace Moonpebble
{

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound, shared by whoever plays it. It stays in the form it came in: Ogg Vorbis is decoded while it plays, on the
/// audio thread, so a long piece of music costs its file size and no frame time.
class AudioClip : public std::enable_shared_from_this<AudioClip>
{
public:
    /// Fills the buffer with the clip's next samples; past the end, with silence.
    using Reader = std::function<void(std::span<float>)>;
    /// Floats, 16-bit samples whose full scale is 32767, or an Ogg Vorbis file.
    using Storage = std::variant<std::vector<float>, std::vector<std::int16_t>, std::shared_ptr<const Bytes>>;

    /// Samples are interleaved. These two throw `std::invalid_argument` when there is no channel or no frequency.
    static AudioClipPtr FromSamples(std::string name, SoundFormat format, std::vector<float> samples);
    static AudioClipPtr FromPcm16(std::string name, SoundFormat format, std::vector<std::int16_t> samples);
    static Result<AudioClipPtr> FromOgg(std::string name, Bytes file);

    AudioClip(std::string name, SoundFormat format, std::size_t frames, Storage storage);

    /// The same sound under a name of its own. An Ogg Vorbis file is shared, samples are copied.
    AudioClipPtr Copy(std::string name) const;
    /// What the clip holds in memory.
    std::size_t StoredBytes() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    SoundFormat Format() const { return _format; }
    int Channels() const { return _format.Channels; }
    int Frequency() const { return _format.Frequency; }
    /// The number of samples in each channel.
    std::size_t Frames() const { return _frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(static_cast<double>(_frames) / _format.Frequency); }

    /// `frames` frames from `firstFrame` on, interleaved; those past the end are silent.
    std::vector<float> GetData(std::size_t firstFrame, std::size_t frames) const;
    /// Overwrites samples of a clip made by `FromSamples`; what does not fit is dropped.
    void SetData(std::size_t firstFrame, std::span<const float> samples);

    /// The reader keeps the clip alive and may be used on any thread.
    Reader ReadFrom(std::size_t firstFrame) const;

private:
    std::string _name;
    SoundFormat _format;
    std::size_t _frames;
    Storage _storage;
    mutable std::mutex _samplesMutex;
};

}
