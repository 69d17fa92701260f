#pragma once

#include <filesystem>
#include <string>

#include "host/audio/audio_clip.h"

/// RIFF WAVE: written as 16-bit PCM, read as 8-, 16-, 24- or 32-bit PCM.

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager::WavUtility
{

inline constexpr int BlockSize_16Bit = 2;

/// Samples out of range are clamped.
Bytes FromAudioClip(const AudioClip& clip);
/// The same, and when asked also saved under the time's name in a folder of the data folder. `filepath` is empty
/// unless a file was written.
Bytes FromAudioClip(const AudioClip& clip, std::filesystem::path& filepath, bool saveAsFile = true,
                    const std::string& dirname = "recordings");

/// The samples must follow the format chunk directly.
Result<AudioClipPtr> ToAudioClip(ByteView bytes, std::string name = "wav");
/// Reads only within the app's own folders.
Result<AudioClipPtr> ToAudioClip(const std::filesystem::path& filePath);

/// For messages. An unknown code has no name and is warned of.
std::string FormatCode(int code);

constexpr int BytesPerSample(int bits)
{
    return bits / 8;
}

/// For 8, 16 and 32 bits.
Result<int> BlockSize(int bits);

}
