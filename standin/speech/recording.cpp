#include "standin/speech/recording.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <span>

#include "host/audio/resampler.h"
#include "host/core/bytes.h"

namespace Moonpebble::StandIn
{
namespace
{

constexpr std::size_t WAV_HEADER = 44;
constexpr int MIN_RATE = 8000;
constexpr int MAX_RATE = 192000;
constexpr double MAX_SECONDS = 30;

/// 10 ms.
constexpr std::size_t FRAME = Recording::RECOGNISER_RATE / 100;
constexpr std::size_t MARGIN_FRAMES = 15;
constexpr double ABOVE_FLOOR_DB = 10;
constexpr double BELOW_PEAK_DB = 30;
constexpr int MIN_VOICED_FRAMES = 5;

using Sound = std::span<const float>;

double Dot(Sound a, Sound b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// The floor lies at about two steps of a 16-bit sample, so that digital silence does not make a hiss seem loud.
double Decibels(Sound frame)
{
    return 10 * std::log10(Dot(frame, frame) / FRAME + 4e-9);
}

/// Whether the sound begins with something that repeats at the pitch of a voice, 70 to 500 Hz.
bool BeginsVoiced(Sound sound)
{
    constexpr std::size_t WINDOW = 2 * FRAME;
    const Sound start = sound.first(std::min(WINDOW, sound.size()));
    const double energy = Dot(start, start);
    for (std::size_t lag = Recording::RECOGNISER_RATE / 500;
         lag <= Recording::RECOGNISER_RATE / 70 && lag + WINDOW <= sound.size(); ++lag)
    {
        const Sound later = sound.subspan(lag, WINDOW);
        if (Dot(start, later) > 0.6 * std::sqrt(energy * Dot(later, later)))
            return true;
    }
    return false;
}

Sound SpokenStretch(Sound sound)
{
    std::vector<double> levels;
    for (std::size_t at = 0; at + FRAME <= sound.size(); at += FRAME)
        levels.push_back(Decibels(sound.subspan(at, FRAME)));
    if (levels.empty())
        return {};

    std::vector<double> sorted = levels;
    std::ranges::sort(sorted);
    const double threshold = std::max(sorted[sorted.size() / 10] + ABOVE_FLOOR_DB, sorted.back() - BELOW_PEAK_DB);

    std::vector<std::size_t> loud;
    int voiced = 0;
    for (std::size_t frame = 0; frame < levels.size(); ++frame)
    {
        if (levels[frame] <= threshold)
            continue;
        loud.push_back(frame);
        if (voiced < MIN_VOICED_FRAMES && BeginsVoiced(sound.subspan(frame * FRAME)))
            ++voiced;
    }
    if (voiced < MIN_VOICED_FRAMES)
        return {};

    const std::size_t first = loud.front() - std::min(loud.front(), MARGIN_FRAMES);
    const std::size_t end = std::min(loud.back() + 1 + MARGIN_FRAMES, levels.size());
    return sound.subspan(first * FRAME, (end - first) * FRAME);
}

}

Result<Recording> Recording::FromWav(std::string_view file)
{
    if (file.size() < WAV_HEADER || !file.starts_with("RIFF") || file.substr(8, 8) != "WAVEfmt " ||
        file.substr(36, 4) != "data")
        return Failure{"The file is no WAV file"};

    const ByteView bytes = AsBytes(file);
    const std::size_t channels = ReadLittleEndian<std::uint16_t>(bytes, 22);
    const std::size_t dataSize = ReadLittleEndian<std::uint32_t>(bytes, 40);
    Recording recording{.Rate = ReadLittleEndian<std::int32_t>(bytes, 24)};
    if (ReadLittleEndian<std::uint16_t>(bytes, 20) != 1 || ReadLittleEndian<std::uint16_t>(bytes, 34) != 16 ||
        channels == 0 || recording.Rate < MIN_RATE || recording.Rate > MAX_RATE)
        return Failure{"The recording must be 16-bit PCM at a usual rate"};
    const std::size_t frames = dataSize / 2 / channels;
    if (dataSize > file.size() - WAV_HEADER || frames > MAX_SECONDS * recording.Rate)
        return Failure{"The recording is cut off or too long"};

    recording.Samples.resize(frames);
    for (std::size_t i = 0; i < frames * channels; ++i)
        recording.Samples[i / channels] +=
            ReadLittleEndian<std::int16_t>(bytes, WAV_HEADER + 2 * i) / (32768.0f * channels);
    return recording;
}

std::vector<std::int16_t> Recording::Utterance(double speed) const
{
    std::vector<float> sound;
    Resampler resampler({.Channels = 1, .Frequency = RECOGNISER_RATE});
    resampler.Append(Samples, {.Channels = 1, .Frequency = static_cast<int>(Rate * speed)}, sound);
    resampler.Flush(sound);

    // The recogniser's features are undefined on digital silence.
    std::minstd_rand dither;
    std::vector<std::int16_t> utterance;
    for (const float sample : SpokenStretch(sound))
        utterance.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32700 + dither() % 17 - 8));
    return utterance;
}

}
