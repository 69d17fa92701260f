/*
 * Converts between audio clips and WAV bytes. Writing produces a fixed 44-byte header followed by
 * 16-bit samples. Reading takes fields at fixed offsets, finds the samples from the declared size
 * of the format chunk, checks that they fit, and converts them by bit depth. The overloads that
 * take a path wrap the in-memory ones with file access.
 */
#include "framework/resources/wav_utility.h"

#include <chrono>
#include <cmath>

#include <fmt/chrono.h>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/files/files.h"
#include "host/files/folders.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager::WavUtility
{
namespace
{

// The 12-byte RIFF header, the 24-byte format chunk with its own header, and the 8-byte data
// header.
constexpr std::size_t HEADER_SIZE = 44;
constexpr std::uint32_t FORMAT_CHUNK_SIZE = 16;
constexpr std::uint16_t PCM = 1;

Failure Unsupported(int bits)
{
    return {std::to_string(bits) + " bit depth is not supported."};
}

void AppendTag(Bytes& bytes, std::string_view tag)
{
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}

// Clamps before the cast, since an out-of-range value would not fit: 1.5 scales to 49150.5 and
// becomes 32767. NaN passes through a clamp, so it is turned into silence first.
std::int16_t ToPcm16(float sample)
{
    return std::isnan(sample) ? 0
                              : static_cast<std::int16_t>(std::lrint(std::clamp(sample * 32767, -32768.f, 32767.f)));
}

// The sample type follows from what convert returns. Bits must be at least 8, or the division is
// by zero. A trailing partial sample is ignored: 7 bytes at 16 bits give 3 samples.
template <class Convert>
auto ReadSamples(ByteView data, int bits, Convert convert)
{
    const std::size_t size = BytesPerSample(bits);
    std::vector<decltype(convert(data.data()))> samples(data.size() / size);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = convert(&data[i * size]);
    return samples;
}

std::int16_t From16(const std::uint8_t* at)
{
    // Low byte first. The cast restores the sign: bytes 00 80 make 0x8000, which is -32768.
    return static_cast<std::int16_t>(at[0] | at[1] << 8);
}

/// Three or four bytes, as a share of full scale.
float FromWide(const std::uint8_t* at, int size)
{
    std::uint32_t value = 0;
    // Each byte enters at the top and pushes earlier ones down, so the last byte, which carries
    // the sign, ends up highest for either size. The bytes 00 00 40 give 0x40000000, which is 0.5
    // of full scale.
    for (int i = 0; i < size; ++i)
        value = value >> 8 | std::uint32_t{at[i]} << 24;
    return static_cast<float>(static_cast<std::int32_t>(value)) / 0x1p31f;
}

std::string TimeStamp()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    // UTC, with the milliseconds padded to three digits, so 42 ms ends the name in "-042".
    return fmt::format("{:%y%m%d-%H%M%S}-{:03}", fmt::gmtime(system_clock::to_time_t(now)),
                       duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

}

Bytes FromAudioClip(const AudioClip& clip)
{
    const std::vector<float> samples = clip.GetData(0, clip.Frames());
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BlockSize_16Bit);
    const int blockAlign = clip.Channels() * BlockSize_16Bit;

    Bytes file;
    file.reserve(HEADER_SIZE + dataSize);
    AppendTag(file, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: 4 bytes of samples give 40.
    AppendLittleEndian<std::uint32_t>(file, HEADER_SIZE - 8 + dataSize);
    AppendTag(file, "WAVE");
    AppendTag(file, "fmt ");
    AppendLittleEndian(file, FORMAT_CHUNK_SIZE);
    AppendLittleEndian(file, PCM);
    AppendLittleEndian<std::uint16_t>(file, clip.Channels());
    AppendLittleEndian<std::int32_t>(file, clip.Frequency());
    // Bytes per second: 44100 Hz in stereo is 44100 * 4 = 176400.
    AppendLittleEndian<std::int32_t>(file, clip.Frequency() * blockAlign);
    AppendLittleEndian<std::uint16_t>(file, blockAlign);
    AppendLittleEndian<std::uint16_t>(file, 8 * BlockSize_16Bit);
    AppendTag(file, "data");
    AppendLittleEndian(file, dataSize);
    for (const float sample : samples)
        AppendLittleEndian(file, ToPcm16(sample));
    return file;
}

Bytes FromAudioClip(const AudioClip& clip, std::filesystem::path& filepath, bool saveAsFile, const std::string& dirname)
{
    Bytes file = FromAudioClip(clip);
    // Cleared before any return, so a path left by the caller is not mistaken for a new file. A
    // failed write is logged and shows only as this empty path, as the bytes are returned either
    // way.
    filepath.clear();
    if (!saveAsFile)
        return file;

    const Files::Path path = Service<Folders>().Data() / dirname / (TimeStamp() + ".wav");
    if (const auto written = Files::Write(path, file))
        filepath = path;
    else
        Log::Error(written.Error());
    return file;
}

Result<AudioClipPtr> ToAudioClip(ByteView bytes, std::string name)
{
    const Failure cutShort{"The WAV data is shorter than it declares"};
    // Makes the fixed-offset reads below valid, the furthest of which ends at byte 36.
    if (bytes.size() < HEADER_SIZE)
        return cutShort;

    // Asked for its warning only: the bit depth decides how the samples are read.
    FormatCode(ReadLittleEndian<std::uint16_t>(bytes, 20));
    const SoundFormat format{ReadLittleEndian<std::uint16_t>(bytes, 22), ReadLittleEndian<std::int32_t>(bytes, 24)};
    if (!format.IsPlayable())
        return Failure{"The WAV data has a number of channels or a sample rate that cannot be played"};

    // The format chunk's body begins at 20 and the data header takes 8 bytes, hence 28 plus the
    // declared size: 16 gives 44. The sum is 64-bit so that a huge declared size cannot wrap
    // round.
    const std::uint64_t start = std::uint64_t{28} + ReadLittleEndian<std::uint32_t>(bytes, 16);
    if (start > bytes.size())
        return cutShort;
    // The last four bytes before the samples hold their size. The check above keeps this read in
    // range and the subtraction below from going negative.
    const std::size_t size = ReadLittleEndian<std::uint32_t>(bytes, start - 4);
    if (size > bytes.size() - start)
        return cutShort;

    const ByteView data = bytes.subspan(start, size);
    switch (const int bits = ReadLittleEndian<std::uint16_t>(bytes, 34))
    {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 128 gives 0 and 255 gives 1.
        return AudioClip::FromSamples(std::move(name), format,
                                      ReadSamples(data, bits, [](auto* at) { return (*at - 128) / 127.0f; }));
    case 16: return AudioClip::FromPcm16(std::move(name), format, ReadSamples(data, bits, From16));
    case 24:
    case 32:
        return AudioClip::FromSamples(std::move(name), format, ReadSamples(data, bits, [=](auto* at) {
                                          return FromWide(at, BytesPerSample(bits));
                                      }));
    default: return Unsupported(bits);
    }
}

Result<AudioClipPtr> ToAudioClip(const std::filesystem::path& filePath)
{
    // Checked before the file is opened, so a refused path is not read at all.
    if (!Service<Folders>().MayRead(filePath))
    {
        const Failure refusal{"Only files under the app's data folders can be read"};
        Log::Warning(refusal.Message);
        return refusal;
    }
    const auto file = Files::Read(filePath);
    return file ? ToAudioClip(*file) : Failure{file.Error()};
}

std::string FormatCode(int code)
{
    switch (code)
    {
    case PCM: return "PCM";
    case 2: return "ADPCM";
    case 3: return "IEEE";
    case 7: return "μ-law";
    case 65534: return "WaveFormatExtensable";
    default: Log::Warning("Unknown wav code format:" + std::to_string(code)); return {};
    }
}

Result<int> BlockSize(int bits)
{
    // A depth of 24 is refused here too.
    if (bits != 8 && bits != 16 && bits != 32)
        return Unsupported(bits);
    return BytesPerSample(bits);
}

}
