/*
 * Compares serialized values with exact bytes, reads them back and feeds the reader damaged input.
 * Values go through Serialize into a stream of records and through Deserialize back into an
 * optional, which is empty when the bytes are malformed or hold another type. The structs are
 * described to the serializer with macros, and a base64 form with zero padding is built on the
 * same bytes.
 */
#include "framework/storage/binary_serializer.h"

#include <gtest/gtest.h>

#include "framework/resources/byte_array_envelope.h"
#include "host/core/random.h"

namespace Moonpebble
{
namespace
{

using namespace BinarySerializer;

struct Point
{
    std::int16_t X = 0;
    bool operator==(const Point&) const = default;
};
// Lists the members by name; those names go into the stream, as the "X" in the expected bytes
// shows.
BOOST_DESCRIBE_STRUCT(Point, (), (X))

struct Twin
{
    // Matches Point in its one member, so just the name of the type tells the two apart.
    std::int16_t X = 0;
};
BOOST_DESCRIBE_STRUCT(Twin, (), (X))

struct Route
{
    bool IsOpen = false;
    // A length is stored with seven bits to a byte, so the 200 characters in ROUTE need two bytes
    // for it, while the short strings need one.
    std::string Name;
    Point From, To;
    std::vector<double> Legs;
    std::vector<std::string> Stops;
    bool operator==(const Route&) const = default;
};
BOOST_DESCRIBE_STRUCT(Route, (), (IsOpen, Name, From, To, Legs, Stops))

const Route ROUTE{true, std::string(200, 'n'), {-1}, {2}, {0.5, -3}, {"a", "", "שלום"}};

/// A stream whose root is object 1.
Bytes Stream(const std::string& records)
{
    // Puts the given records between the 17-byte header and the closing 0b.
    return *Crypto::FromHex("0001000000ffffffff0100000000000000" + records + "0b");
}

}

TEST(BinarySerializer, WritesThePublishedFormat)
{
    EXPECT_EQ(Serialize(std::string("hi")), Stream("0601000000026869"));
    // A bare number is written as an object with one member. 258 is 0x0102, stored lowest byte
    // first as 02 01 00 00.
    EXPECT_EQ(Serialize(258), Stream("04010000000c53797374656d2e496e74333201000000076d5f76616c7565000802010000"));
    // The list is object 1 and its text becomes object 2, so numbering goes on into the elements.
    EXPECT_EQ(Serialize(std::vector<std::string>{"a"}), Stream("11010000000100000006020000000161"));
    // The namespace is written first as library 2, which the class record then refers to. The
    // member is 16 bits wide, so 7 takes two bytes.
    EXPECT_EQ(Serialize(Point{7}), Stream("0c020000000a4d6f6f6e706562626c65"
                                          "050100000005506f696e740100000001580007020000000700"));
    EXPECT_EQ(Serialize(Bytes{1, 2, 3}), ByteArrayEnvelope::Wrap(Bytes{1, 2, 3}));
    // No value gives no bytes at all, not even a header.
    EXPECT_EQ(Serialize(std::optional<int>()), Bytes());
}

TEST(BinarySerializer, GivesBackOnlyTheTypeAskedFor)
{
    EXPECT_EQ(Deserialize<Route>(Serialize(ROUTE)), ROUTE);
    EXPECT_EQ(Deserialize<float>(Serialize(1.5f)), 1.5f);
    // Without a type the reader returns a general record that still carries the name of the
    // struct.
    EXPECT_EQ(std::get<Nrbf::Record>(Deserialize(Serialize(ROUTE)).value()).Name, "Route");
    EXPECT_FALSE(Deserialize<Twin>(Serialize(Point{7})));
    // No conversion takes place: 7 would fit an unsigned, but it was written as an int.
    EXPECT_FALSE(Deserialize<unsigned>(Serialize(7)));
    EXPECT_FALSE(Deserialize<std::string>(Serialize(7)));
}

TEST(BinarySerializer, HostileBytesGiveNone)
{
    for (const char* records : {
             "0f01000000ffffff7f08",                   // two thousand million numbers
             "1101000000ffffffff",                     // minus one text
             "0601000000ffffffff7f",                   // a text beyond the end
             "04010000000141010000000162020901000000", // a record that holds itself
             "04010000000141010000000162020907000000", // a reference to nothing
             "010100000009000000",                     // an instance of no class
         })
        EXPECT_FALSE(Deserialize(Stream(records))) << records;

    const Bytes whole = Serialize(ROUTE);
    // A fixed seed repeats the same damage in each run.
    RandomGenerator random(1);
    for (std::size_t length = 0; length < whole.size(); ++length)
    {
        // Each shortened stream lacks at least its end mark, so none may be accepted.
        EXPECT_FALSE(Deserialize(ByteView(whole).first(length))) << length;
        Bytes damaged = whole;
        damaged[length] = static_cast<std::uint8_t>(random.Bits());
        // A changed byte may still leave a readable value, so the result is not checked, just that
        // nothing is thrown.
        EXPECT_NO_THROW(Deserialize<Route>(damaged)) << length;
    }
}

TEST(BinarySerializer, Base64IsPaddedWithOneToFourZeros)
{
    // The stream takes 24 bytes plus the text: 17 of header, 6 before the characters and 1 at the
    // end. Zeros fill it up to a multiple of four, and 24 gets a full four: 24 + 4, 25 + 3 and 27
    // + 1 all make 28.
    for (const auto& [text, padding] : {std::pair<std::string, int>{"", 4}, {"a", 3}, {"abc", 1}})
    {
        int added = 0;
        const std::string encoded = ToBase64String(text, added);
        EXPECT_EQ(added, padding);
        EXPECT_EQ(Crypto::FromBase64(encoded)->size(), 28);
        EXPECT_EQ(FromBase64String<std::string>(encoded, added), text);
        // Taking off 29 zeros from 28 bytes is impossible and gives nothing.
        EXPECT_FALSE(FromBase64String(encoded, 29));
    }
    // Starts at 9 to show that the count is overwritten even when there is nothing to encode.
    int added = 9;
    EXPECT_EQ(ToBase64String(std::optional<int>(), added), "");
    EXPECT_EQ(added, 0);
    // Text that is not base64 throws, whereas decodable text with unusable content gives an empty
    // result.
    EXPECT_THROW(FromBase64String("#!", 0), std::invalid_argument);
}

}
