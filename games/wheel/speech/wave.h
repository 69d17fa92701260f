#pragma once

#include "host/audio/audio_clip.h"
#include "host/core/bytes.h"

namespace Moonpebble::inline Pages
{

/// The bytes of a 16-bit PCM WAV file, as the speech service takes it.
class Wave
{
public:
    /// The clip's first `length` seconds; without a length, all of it. Samples are clamped.
    explicit Wave(const AudioClip& audioClip, double length = 0);
    explicit Wave(Bytes data) : _data(std::move(data)) {}

    const Bytes& GetData() const { return _data; }

    /// Of the samples, in bytes.
    int TotalSize() const { return ReadLittleEndian<std::int32_t>(_data, 40); }
    int SampleRate() const { return ReadLittleEndian<std::int32_t>(_data, 24); }
    int BytesPerSample() const { return ReadLittleEndian<std::uint16_t>(_data, 34) / 8; }
    int Chanels() const { return ReadLittleEndian<std::uint8_t>(_data, 22); }

    /// Writes the value at that offset. Throws `std::out_of_range` where it does not fit.
    static void Copy(Bytes& data, std::size_t offset, std::int32_t value);

private:
    static Bytes Convert(const AudioClip& audioClip, std::size_t frames);

    Bytes _data;
};

/// How many of the clip's frames lie within its first seconds.
std::size_t FramesWithin(const AudioClip& clip, double seconds);

}
