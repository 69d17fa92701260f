#include "standin/speech/recording.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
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

/// 10 ms, the recogniser's frame.
constexpr std::size_t FRAME = Recording::RECOGNISER_RATE / 100;
/// The spectra overlap by three quarters, so that the frames add up to the sound again.
constexpr std::size_t WINDOW = 512;
constexpr std::size_t HOP = WINDOW / 4;
constexpr std::size_t BINS = WINDOW / 2 + 1;

/// The quietest share of the spectra is taken as the room's noise.
constexpr double NOISE_SHARE = 0.2;
/// Noise is taken away down to this share of the sound at most.
constexpr double GAIN_FLOOR = 0.2;
/// How much a bin's ratio of voice to noise follows what the previous spectrum kept of it: steadily where the voice is
/// looked for, so that the noise left does not warble like speech, and more quickly in what the recogniser hears, so
/// that the voice's onsets and fast changes come through.
constexpr double STEADY_WEIGHT = 0.98;
constexpr double QUICK_WEIGHT = 0.8;
constexpr double TINY = 1e-20;

/// A voice repeats itself at 70 to 600 Hz.
constexpr std::size_t SHORTEST_PERIOD = Recording::RECOGNISER_RATE / 600;
constexpr std::size_t LONGEST_PERIOD = Recording::RECOGNISER_RATE / 70;
constexpr double VOICED_CORRELATION = 0.6;
/// Noise that is dull correlates well at short lags too; a voice dips between its periods.
constexpr double DIP_BELOW_PEAK = 0.3;
constexpr double VOICED_ABOVE_NOISE_DB = 6;
constexpr int MIN_VOICED_FRAMES = 5;
/// Voiced frames this far apart belong to one word.
constexpr std::size_t BRIDGED_FRAMES = 25;
/// What a word has around its voiced part: consonants such as the "s" of "sun".
constexpr std::size_t MARGIN_FRAMES = 15;

/// A buzzer or a tone keeps its spectrum, where a voice moves from sound to sound.
constexpr std::size_t CHANGE_LAG_FRAMES = 5;
constexpr double MIN_SPECTRAL_CHANGE_DB = 1;
constexpr std::size_t BANDS = 24;
constexpr double HEARD_BELOW_LOUDEST_DB = 30;

using Sound = std::span<const float>;
using Spectrum = std::vector<std::complex<float>>;

double Dot(Sound a, Sound b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// The floor lies at about two steps of a 16-bit sample, so that digital silence does not make a hiss seem loud.
double Decibels(double power)
{
    return 10 * std::log10(power + 4e-9);
}

/// The product written out: the library's also handles infinities, at several times the cost.
std::complex<float> Times(std::complex<float> a, std::complex<float> b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

/// In place, for a power of two.
void Transform(std::vector<std::complex<float>>& values, bool inverse)
{
    const std::size_t count = values.size();
    for (std::size_t i = 1, j = 0; i < count; ++i)
    {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= count; length <<= 1)
    {
        const float angle = 2 * std::numbers::pi_v<float> / length * (inverse ? 1 : -1);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < count; start += length)
        {
            std::complex<float> turn = 1;
            for (std::size_t k = 0; k < length / 2; ++k, turn = Times(turn, step))
            {
                const std::complex<float> even = values[start + k];
                const std::complex<float> odd = Times(values[start + k + length / 2], turn);
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

std::vector<float> Hann()
{
    std::vector<float> window(WINDOW);
    for (std::size_t i = 0; i < WINDOW; ++i)
        window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / WINDOW));
    return window;
}

/// The overlapping spectra of a sound, and the spectrum of its quietest moments, taken as the room's steady noise.
struct Analysis
{
    std::vector<Spectrum> Spectra;
    std::vector<double> Noise;
    std::size_t Length = 0;
};

Analysis Analysed(Sound sound)
{
    static const std::vector<float> window = Hann();
    Analysis analysis{.Noise = std::vector<double>(BINS), .Length = sound.size()};
    std::vector<double> powers;
    for (std::size_t at = 0; at + WINDOW <= sound.size(); at += HOP)
    {
        Spectrum& spectrum = analysis.Spectra.emplace_back(WINDOW);
        for (std::size_t i = 0; i < WINDOW; ++i)
            spectrum[i] = sound[at + i] * window[i];
        Transform(spectrum, false);
        double power = 0;
        for (std::size_t bin = 0; bin < BINS; ++bin)
            power += std::norm(spectrum[bin]);
        powers.push_back(power);
    }
    if (analysis.Spectra.empty())
        return analysis;

    std::vector<std::size_t> quietest(analysis.Spectra.size());
    std::iota(quietest.begin(), quietest.end(), 0);
    const std::size_t quiet = std::max<std::size_t>(1, static_cast<std::size_t>(quietest.size() * NOISE_SHARE));
    std::ranges::nth_element(quietest, quietest.begin() + quiet - 1,
                             [&](std::size_t a, std::size_t b) { return powers[a] < powers[b]; });
    for (std::size_t frame = 0; frame < quiet; ++frame)
        for (std::size_t bin = 0; bin < BINS; ++bin)
            analysis.Noise[bin] += std::norm(analysis.Spectra[quietest[frame]][bin]) / quiet;
    return analysis;
}

/// The sound with the room's steady noise taken out of it.
std::vector<float> WithoutNoise(const Analysis& analysis, double keptWeight)
{
    // A bin's ratio of voice to noise is judged partly by what the previous spectrum kept of it, so that the noise left
    // stays steady: a noise that warbles is what a voice detector takes for speech. Hann windows a quarter apart add up
    // to twice the sound.
    const std::vector<double>& noise = analysis.Noise;
    std::vector<float> cleaned(analysis.Length);
    std::vector<double> kept(BINS);
    Spectrum spectrum;
    for (std::size_t frame = 0; frame < analysis.Spectra.size(); ++frame)
    {
        spectrum = analysis.Spectra[frame];
        for (std::size_t bin = 0; bin < BINS; ++bin)
        {
            const double power = std::norm(spectrum[bin]);
            const double heard = power / (noise[bin] + TINY);
            const double judged =
                keptWeight * kept[bin] / (noise[bin] + TINY) + (1 - keptWeight) * std::max(heard - 1, 0.0);
            const double gain = std::max(GAIN_FLOOR, judged / (1 + judged));
            kept[bin] = gain * gain * power;
            spectrum[bin] *= static_cast<float>(gain);
            if (bin > 0 && bin < WINDOW / 2)
                spectrum[WINDOW - bin] = std::conj(spectrum[bin]);
        }
        Transform(spectrum, true);
        for (std::size_t i = 0; i < WINDOW; ++i)
            cleaned[frame * HOP + i] += spectrum[i].real() / WINDOW / 2;
    }
    return cleaned;
}

/// Whether the frame repeats at the pitch of a voice: a high correlation at some period, after a dip.
bool IsVoiced(Sound sound, std::size_t at)
{
    constexpr std::size_t LENGTH = 2 * FRAME;
    if (at + LENGTH + LONGEST_PERIOD > sound.size())
        return false;
    const Sound start = sound.subspan(at, LENGTH);
    const double energy = Dot(start, start);
    double later = energy, lowest = 1;
    for (std::size_t lag = 1; lag <= LONGEST_PERIOD; ++lag)
    {
        later +=
            sound[at + lag + LENGTH - 1] * sound[at + lag + LENGTH - 1] - sound[at + lag - 1] * sound[at + lag - 1];
        const double correlation =
            Dot(start, sound.subspan(at + lag, LENGTH)) / std::sqrt(energy * std::max(later, 0.0) + TINY);
        lowest = std::min(lowest, correlation);
        if (lag >= SHORTEST_PERIOD && correlation > VOICED_CORRELATION && correlation - lowest > DIP_BELOW_PEAK)
            return true;
    }
    return false;
}

/// Log energies of a few bands of the frame, from 100 Hz to 6 kHz.
std::vector<double> Bands(Sound frame)
{
    static const std::vector<float> window = Hann();
    Spectrum spectrum(WINDOW);
    for (std::size_t i = 0; i < std::min(WINDOW, frame.size()); ++i)
        spectrum[i] = frame[i] * window[i];
    Transform(spectrum, false);
    std::vector<double> bands(BANDS);
    const double lowest = std::log(100.0), highest = std::log(6000.0);
    for (std::size_t band = 0; band < BANDS; ++band)
    {
        const auto bin = [&](std::size_t edge) {
            const double hertz = std::exp(lowest + (highest - lowest) * edge / BANDS);
            return static_cast<std::size_t>(hertz * WINDOW / Recording::RECOGNISER_RATE);
        };
        double power = 0;
        for (std::size_t b = bin(band); b <= bin(band + 1); ++b)
            power += std::norm(spectrum[b]);
        bands[band] = Decibels(power / WINDOW);
    }
    return bands;
}

/// How far the spectrum moves between voiced frames, in decibels a band that is heard: the median, as a tone's edges
/// move it much.
double SpectralChange(Sound sound, const std::vector<std::size_t>& voiced)
{
    std::vector<double> changes;
    for (std::size_t i = 0; i + 1 < voiced.size(); ++i)
    {
        const std::size_t frame = voiced[i];
        const auto later = std::ranges::find(voiced, frame + CHANGE_LAG_FRAMES);
        if (later == voiced.end() || (*later + 1) * FRAME + WINDOW > sound.size())
            continue;
        const std::vector<double> a = Bands(sound.subspan(frame * FRAME, WINDOW));
        const std::vector<double> b = Bands(sound.subspan(*later * FRAME, WINDOW));
        const double loudest = std::max(std::ranges::max(a), std::ranges::max(b));
        double difference = 0;
        int heard = 0;
        for (std::size_t band = 0; band < BANDS; ++band)
        {
            if (std::max(a[band], b[band]) < loudest - HEARD_BELOW_LOUDEST_DB)
                continue;
            difference += std::abs(a[band] - b[band]);
            ++heard;
        }
        changes.push_back(difference / heard);
    }
    if (changes.empty())
        return 0;
    std::ranges::nth_element(changes, changes.begin() + changes.size() / 2);
    return changes[changes.size() / 2];
}

struct Stretch
{
    std::size_t Start = 0;
    std::size_t Length = 0;
};

/// The power of each frame.
std::vector<double> FramePowers(Sound sound)
{
    std::vector<double> powers;
    for (std::size_t at = 0; at + FRAME <= sound.size(); at += FRAME)
    {
        const Sound frame = sound.subspan(at, FRAME);
        powers.push_back(Dot(frame, frame) / FRAME);
    }
    return powers;
}

/// The power of the room's noise, in decibels: that of the quietest share of the frames.
double NoiseFloor(std::vector<double> powers)
{
    const auto at = powers.begin() + static_cast<std::ptrdiff_t>(powers.size() * NOISE_SHARE);
    std::ranges::nth_element(powers, at);
    return Decibels(*at);
}

/// The stretch from a little before the first voiced frame to a little after the last, when a voice speaks in it.
Stretch SpokenStretch(Sound sound)
{
    const std::vector<double> powers = FramePowers(sound);
    if (powers.empty())
        return {};
    const double floor = NoiseFloor(powers);

    std::vector<std::size_t> voiced;
    for (std::size_t frame = 0; frame < powers.size(); ++frame)
        if (Decibels(powers[frame]) > floor + VOICED_ABOVE_NOISE_DB && IsVoiced(sound, frame * FRAME))
            voiced.push_back(frame);
    if (voiced.size() < MIN_VOICED_FRAMES)
        return {};

    // The longest run of voiced frames with short gaps is the word; a cough or a knock elsewhere is not.
    std::size_t bestFirst = 0, bestLast = 0, first = 0;
    for (std::size_t i = 1; i <= voiced.size(); ++i)
    {
        if (i < voiced.size() && voiced[i] - voiced[i - 1] <= BRIDGED_FRAMES)
            continue;
        if (voiced[i - 1] - voiced[first] > voiced[bestLast] - voiced[bestFirst])
            std::tie(bestFirst, bestLast) = std::pair(first, i - 1);
        first = i;
    }
    if (bestLast - bestFirst + 1 < MIN_VOICED_FRAMES)
        return {};
    const std::vector<std::size_t> word(voiced.begin() + bestFirst, voiced.begin() + bestLast + 1);
    if (SpectralChange(sound, word) < MIN_SPECTRAL_CHANGE_DB)
        return {};

    const std::size_t start = word.front() - std::min(word.front(), MARGIN_FRAMES);
    const std::size_t end = std::min(word.back() + 1 + MARGIN_FRAMES, powers.size());
    return {start * FRAME, (end - start) * FRAME};
}

double SignalToNoise(Sound sound, const Stretch& stretch)
{
    if (stretch.Length == 0)
        return 0;
    const Sound spoken = sound.subspan(stretch.Start, stretch.Length);
    return Decibels(Dot(spoken, spoken) / spoken.size()) - NoiseFloor(FramePowers(sound));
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

Utterance Recording::Utterance(double speed) const
{
    std::vector<float> sound;
    Resampler resampler({.Channels = 1, .Frequency = RECOGNISER_RATE});
    resampler.Append(Samples, {.Channels = 1, .Frequency = static_cast<int>(Rate * speed)}, sound);
    resampler.Flush(sound);

    // The recogniser hears the sound without the room's steady noise, and its features are undefined on digital
    // silence, to which a little dither is added.
    const Analysis analysis = Analysed(sound);
    const std::vector<float> cleaned = analysis.Spectra.empty() ? sound : WithoutNoise(analysis, QUICK_WEIGHT);
    const Stretch stretch = SpokenStretch(analysis.Spectra.empty() ? sound : WithoutNoise(analysis, STEADY_WEIGHT));
    StandIn::Utterance utterance{.SignalToNoise = SignalToNoise(sound, stretch)};
    std::minstd_rand dither;
    for (const float sample : Sound(cleaned).subspan(stretch.Start, stretch.Length))
        utterance.Samples.push_back(
            static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32700 + dither() % 17 - 8));
    return utterance;
}

}
