/*
 * Turns a clip's float samples into 16-bit ones and has them wrapped as a WAV file, whose bytes
 * the object then holds.
 */
#include "games/wheel/speech/wave.h"

#include <algorithm>
#include <cmath>

#include "framework/resources/wav_utility.h"

namespace Moonpebble::inline Pages
{
namespace
{

std::int16_t ToPcm16(float sample)
{
    const float clamped = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    // The negative range is one step longer: -1 gives -32768 and 1 gives 32767. The cast drops the
    // fraction.
    return static_cast<std::int16_t>(clamped * (clamped < 0 ? 32768 : 32767));
}

}

Wave::Wave(const AudioClip& audioClip, double length)
    : _data(Convert(audioClip, length > 0 ? FramesWithin(audioClip, length) : audioClip.Frames()))
{}

void Wave::Copy(Bytes& data, std::size_t offset, std::int32_t value)
{
    // Subtracting from the size, once the offset is known to lie within it, avoids the overflow
    // that offset + 4 could have.
    if (offset > data.size() || data.size() - offset < sizeof value)
        throw std::out_of_range("Write beyond the end of the data");
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        data[offset + byte] = static_cast<std::uint8_t>(value >> 8 * byte);
}

Bytes Wave::Convert(const AudioClip& audioClip, std::size_t frames)
{
    const std::vector<float> samples = audioClip.GetData(0, frames);
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), ToPcm16);
    return WavUtility::FromAudioClip(*AudioClip::FromPcm16(audioClip.Name(), audioClip.Format(), std::move(pcm)));
}

std::size_t FramesWithin(const AudioClip& clip, double seconds)
{
    // The clamp comes before the cast, as a negative double has no defined unsigned value.
    return static_cast<std::size_t>(std::clamp(seconds * clip.Frequency(), 0.0, static_cast<double>(clip.Frames())));
}

}
