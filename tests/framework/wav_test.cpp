/*
 * Checks the WAV writer and reader against a file spelled out byte by byte and against the sox
 * tool, which must be installed. The damage test patches single header fields of that same file.
 */
#include "framework/resources/wav_utility.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "tests/support/host_test.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{
namespace
{

using namespace std::literals;
using MediaFiles::OutputOf;
using Wav = HostTest;

// The s suffix keeps the zero bytes, at which a plain literal would be cut. The RIFF size of 0x30
// is 48: 36 bytes of header after that field, and 12 of samples.
const std::string STEREO_FILE = "RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x22\x56\0\0\x88\x58\x01\0\x04\0\x10\0"
                                "data\x0C\0\0\0\xFF\x7F\x01\x80\x00\x40\0\0\xFF\x7F\x00\x80"s;

AudioClipPtr StereoClip()
{
    return AudioClip::FromSamples("clip", {2, 22050}, {1, -1, 0.5f, 0, 7, -7});
}

TEST_F(Wav, IsWrittenByteForByteWithLoudSamplesClamped)
{
    EXPECT_EQ(AsText(WavUtility::FromAudioClip(*StereoClip())), STEREO_FILE);
}

TEST_F(Wav, SoxReadsWhatWeSave)
{
    std::filesystem::path file;
    WavUtility::FromAudioClip(*StereoClip(), file);
    EXPECT_EQ(file.parent_path(), Service<Folders>().Data() / "recordings");
    EXPECT_EQ(OutputOf("for fact in c r s; do sox --i -$fact " + file.string() + "; done"), "2\n22050\n3\n");
    EXPECT_EQ(OutputOf("sox " + file.string() + " -t s16 -L -"), STEREO_FILE.substr(44));
    EXPECT_EQ((*WavUtility::ToAudioClip(file))->Frames(), 3u);

    // The same file could be read a moment ago, so it is its new place that gets it refused.
    ASSERT_TRUE(Files::Rename(file, Home.Path() / "outside.wav"));
    EXPECT_FALSE(WavUtility::ToAudioClip(Home.Path() / "outside.wav"));
}

TEST_F(Wav, EveryDepthIsRead)
{
    const std::string file = Home.Path() / "square.wav";
    for (const int bits : {8, 16, 24, 32})
    {
        // At 8000 Hz, 0.01 seconds are 80 frames, exactly one period of 100 Hz. Frame 10 lies in
        // the high half and frame 60 in the low one.
        OutputOf(fmt::format("sox -D -r 8000 -c 1 -n -b {} -t wavpcm {} synth 0.01 square 100 vol 0.5", bits, file));
        const auto clip = WavUtility::ToAudioClip(*Files::Read(file));
        ASSERT_TRUE(clip) << bits << ": " << clip.Error();
        EXPECT_EQ((*clip)->Frames(), 80u) << bits;
        EXPECT_NEAR((*clip)->GetData(10, 1)[0], 0.5, 0.01) << bits;
        EXPECT_NEAR((*clip)->GetData(60, 1)[0], -0.5, 0.01) << bits;
    }
}

TEST_F(Wav, DamageIsAnError)
{
    const auto patched = [](std::size_t offset, const std::string& bytes) {
        return WavUtility::ToAudioClip(AsBytes(std::string(STEREO_FILE).replace(offset, bytes.size(), bytes)));
    };
    EXPECT_EQ(patched(34, "\x0C").Error(), "12 bit depth is not supported.");
    // In turn: no channels, a sample rate of 0, a huge format chunk, a data size one byte beyond
    // the 12 present, and a huge data size.
    for (const auto& [offset, bytes] :
         {std::pair{22, "\0"s}, {24, "\0\0"s}, {16, "\xFF\xFF\xFF\xFF"s}, {40, "\x0D"s}, {40, "\xFF\xFF\xFF\xFF"s}})
        EXPECT_FALSE(patched(offset, bytes)) << offset;
    EXPECT_FALSE(WavUtility::ToAudioClip(AsBytes(STEREO_FILE).first(43)));
}

}
}
