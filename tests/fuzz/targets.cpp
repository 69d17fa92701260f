/*
 * Feeds arbitrary bytes to the readers and checks what they accept. Input that a reader turns down
 * is a normal outcome, so the target just returns; a broken promise throws through Require. The
 * table of targets serves both FuzzTargets and the libFuzzer entry point, which picks one by name.
 */
#include "tests/fuzz/targets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "account/validation/validations.h"
#include "app/texts/language_manager.h"
#include "app/texts/string_format_helper.h"
#include "framework/resources/byte_array_envelope.h"
#include "framework/resources/wav_utility.h"
#include "framework/storage/nrbf.h"
#include "host/graphics/texture.h"
#include "host/text/utf8.h"

namespace Moonpebble
{
namespace
{

void Require(bool holds, const char* what)
{
    if (!holds)
        throw std::logic_error(what);
}

void ReadWav(ByteView input)
{
    const auto clip = WavUtility::ToAudioClip(input);
    if (!clip)
        return;
    Require(std::isfinite((*clip)->Length()), "A clip has a length");
    // Saving may change the sample depth, so the lengths are compared and not the bytes.
    const auto again = WavUtility::ToAudioClip(WavUtility::FromAudioClip(**clip));
    Require(again && (*again)->Length() == (*clip)->Length(), "A clip that was read can be saved and read again");
}

void ReadEnvelope(ByteView input)
{
    if (const auto payload = ByteArrayEnvelope::Unwrap(input))
    {
        // Wrapping the payload must give back the input byte for byte, so Unwrap may accept just
        // one form of envelope.
        Require(std::ranges::equal(ByteArrayEnvelope::Wrap(*payload), input), "A payload has one envelope");
        Require(static_cast<bool>(Nrbf::Read(input)), "The serializer reads an envelope");
    }
}

void ReadSerialized(ByteView input)
{
    const auto value = Nrbf::Read(input);
    // Empty bytes stand both for input that could not be read and for a value that could not be
    // written. Neither is a failure.
    const Bytes written = value ? Nrbf::Write(*value) : Bytes();
    if (written.empty())
        return;
    const auto again = Nrbf::Read(written);
    // The second writing is compared with the first, not with the input, which may have encoded
    // the same value differently.
    Require(again && Nrbf::Write(*again) == written, "A value that was read can be written and read again");
}

/// Width, height and format as 16-bit numbers, and then the data.
void ReadRawTexture(ByteView input)
{
    constexpr std::size_t HEAD_SIZE = 6;
    if (input.size() < HEAD_SIZE)
        return;
    // The fields are signed, so negative sizes are tried too: the bytes FF FF give -1.
    const auto field = [&](int index) { return ReadLittleEndian<std::int16_t>(input, 2 * index); };
    const auto texture = Texture::FromRawBytes(field(0), field(1), static_cast<TextureFormat>(field(2)),
                                               Bytes(input.begin() + HEAD_SIZE, input.end()));
    if (!texture)
        return;
    const auto pixels = (*texture)->ToRgba();
    // The 4L widens the product: 4 * 32767 * 32767 is about 4.3 billion, too much for a 32-bit
    // int. A texture that yields no pixels passes.
    Require(!pixels || std::ssize(*pixels) == 4L * (*texture)->Width() * (*texture)->Height(),
            "The pixels fill the size");
}

void CheckEmail(ByteView input)
{
    const std::string_view text = AsText(input);
    for (const auto isValid : {Utilities::Validations::IsEmailValid, StringFormatHelper::IsValidEmail})
        Require(!isValid(text) || (text.find('@') != text.npos && !text.ends_with('\n')),
                "An address has its sign, and ends no line");
}

void ReorderHebrew(ByteView input)
{
    auto before = Utf8::Decode(AsText(input));
    auto after = Utf8::Decode(LanguageManager::GetText(AsText(input)));
    // Lengths are compared after decoding, so characters may change places but their number must
    // stay.
    Require(before.size() == after.size(), "No character is lost, added or split");
}

constexpr FuzzTarget TARGETS[]{
    {"wav", ReadWav},      {"envelope", ReadEnvelope}, {"serializer", ReadSerialized}, {"texture", ReadRawTexture},
    {"email", CheckEmail}, {"hebrew", ReorderHebrew}};

}

std::span<const FuzzTarget> FuzzTargets()
{
    return TARGETS;
}

}

/// libFuzzer's way in. MOONPEBBLE_FUZZ_TARGET names the target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Moonpebble;
    // Looked up once, on the first input, and kept for the rest of the run. An unset variable
    // counts as an empty name, which matches no target and so throws.
    static const auto run = [] {
        const char* name = std::getenv("MOONPEBBLE_FUZZ_TARGET");
        const auto target = std::ranges::find(TARGETS, std::string_view(name ? name : ""), &FuzzTarget::Name);
        Require(target != std::end(TARGETS), "MOONPEBBLE_FUZZ_TARGET names no target");
        return target->Run;
    }();
    run({data, size});
    return 0;
}
