/*
 * Puts a fixed-size head and an end marker around a byte array, and takes them off again. Both
 * directions build the head with HeadFor, so they cannot drift apart.
 */
#include "framework/resources/byte_array_envelope.h"

#include <algorithm>

namespace Moonpebble::inline ZorqLibrary::ByteArrayEnvelope
{
namespace
{

constexpr std::uint8_t SERIALIZATION_HEADER = 0x00;
constexpr std::uint8_t ARRAY_SINGLE_PRIMITIVE = 0x0F;
constexpr std::uint8_t PRIMITIVE_BYTE = 0x02;
constexpr std::uint8_t MESSAGE_END = 0x0B;
constexpr std::int32_t ROOT_ID = 1, HEADER_ID = -1, MAJOR_VERSION = 1, MINOR_VERSION = 0;
// Must match what HeadFor() writes: 1 byte, four fields of 4, 1 byte, the id and the length of 4
// each, and 1 byte, so 1 + 16 + 1 + 8 + 1 = 27.
constexpr std::size_t HEAD_SIZE = 27;

Bytes HeadFor(std::size_t length)
{
    Bytes head{SERIALIZATION_HEADER};
    for (const std::int32_t field : {ROOT_ID, HEADER_ID, MAJOR_VERSION, MINOR_VERSION})
        AppendLittleEndian(head, field);
    head.push_back(ARRAY_SINGLE_PRIMITIVE);
    AppendLittleEndian(head, ROOT_ID);
    AppendLittleEndian(head, static_cast<std::int32_t>(length));
    head.push_back(PRIMITIVE_BYTE);
    return head;
}

}

Bytes Wrap(ByteView payload)
{
    Bytes envelope = HeadFor(payload.size());
    envelope.reserve(HEAD_SIZE + payload.size() + 1);
    envelope.insert(envelope.end(), payload.begin(), payload.end());
    envelope.push_back(MESSAGE_END);
    return envelope;
}

Result<ByteView> Unwrap(ByteView envelope)
{
    // The size test keeps the subtraction below from wrapping; an empty array takes 28 bytes.
    if (envelope.size() > HEAD_SIZE && envelope.back() == MESSAGE_END)
    {
        const ByteView payload = envelope.subspan(HEAD_SIZE, envelope.size() - HEAD_SIZE - 1);
        // Comparing with a head made for the measured length checks the stored length too.
        if (std::ranges::equal(envelope.first(HEAD_SIZE), HeadFor(payload.size())))
            return payload;
    }
    return Failure{"The data is not one whole byte array"};
}

}
