/*
 * Maps sample records to JSON and back through the JSON_RECORD and JSON_DERIVED declarations. Most
 * cases compare the default mapping with Attributes: the default fills in or skips what does not
 * fit, while Attributes writes null and reports an error. The rest covers refused text and
 * masking.
 */
#include "host/json/mapping.h"

#include <gtest/gtest.h>

namespace Moonpebble
{

namespace JsonSamples
{

enum class Kind
{
    Plain,
    Rare,
};

struct Item
{
    std::string id;
    float weight = 0;
};

struct Header
{
    int version = 7;
};

struct Shelf : Header
{
    std::optional<std::string> Title;
    int score = 0;
    std::int64_t total = 0;
    Kind kind = Kind::Plain;
    std::vector<Item> items;
    std::optional<Item> best;
    // Left out of the mapping below, so it is neither written nor read.
    int inMemory = 0;
};

}

// The keys of Header come first. Title is stored as "txtTitle"; score is written as "score" but
// also read from the older key "points".
JSON_DERIVED(JsonSamples::Shelf, JsonSamples::Header, (Title, "txtTitle"), (score, "score", "points"), total, kind,
             items, best)
JSON_RECORD(JsonSamples::Header, version)
JSON_RECORD(JsonSamples::Item, id, weight)

using namespace JsonSamples;
using enum Json::Mapping;

TEST(Json, WritesKeysInOrderAndAbsentValuesByTheMapping)
{
    Shelf shelf;
    // 1 << 40 is 1099511627776, too large for 32 bits.
    shelf.total = 1LL << 40;
    shelf.kind = Kind::Rare;
    shelf.items = {{"a\"[", 0.1f}, {"é", 2}};
    const std::string middle = R"("score":0,"total":1099511627776,"kind":1,)"
                               R"("items":[{"id":"a\"[","weight":0.1},{"id":"é","weight":2.0}],)";
    EXPECT_EQ(Json::Write(shelf), R"({"version":7,"txtTitle":"",)" + middle + R"("best":{"id":"","weight":0.0}})");
    EXPECT_EQ(Json::Write(shelf, Attributes), R"({"version":7,"txtTitle":null,)" + middle + R"("best":null})");

    using Value = std::variant<int, bool, std::vector<std::string>>;
    // Keys keep the order in which they were given and are not sorted.
    EXPECT_EQ(Json::Write(Json::Object<Value>{{"z", 1}, {"a", true}, {"m", std::vector<std::string>{}}}),
              R"({"z":1,"a":true,"m":[]})");
}

TEST(Json, ReadsAroundMissingUnknownAndOlderKeys)
{
    // The text starts with a UTF-8 byte order mark, which has to be skipped. The number in quotes
    // becomes 12, the number 5 becomes the text "5", and the unnamed enum value 9 is kept.
    const auto shelf =
        Json::Read<Shelf>("\xEF\xBB\xBF"
                          R"({"points":"12","kind":9,"inMemory":1,"other":[{}],"best":null,"items":[{"id":5}]})");
    EXPECT_EQ(shelf->version, 7);
    EXPECT_EQ(shelf->score, 12);
    EXPECT_EQ(static_cast<int>(shelf->kind), 9);
    EXPECT_EQ(shelf->inMemory, 0);
    EXPECT_FALSE(shelf->Title || shelf->best);
    EXPECT_EQ(shelf->items.at(0).id, "5");
    // The current key wins over the older one, even when it comes later.
    EXPECT_EQ(Json::Read<Shelf>(R"({"points":1,"score":2})")->score, 2);
    EXPECT_EQ((Json::Read<std::map<std::string, int>>(R"({"a":1})")->at("a")), 1);
}

TEST(Json, MappingsDifferOnCaseAndWrongKinds)
{
    EXPECT_EQ(Json::Read<Shelf>(R"({"VERSION":1})")->version, 7);
    EXPECT_EQ(Json::Read<Shelf>(R"({"VERSION":1})", Attributes)->version, 1);

    // 3000000000 does not fit an int. The default mapping leaves score at 0 and reads on to total.
    // Attributes stops at /score although the bad weight stands earlier in the text, so members
    // are read in their mapped order.
    const char* wrong = R"({"items":[{},{"weight":[]}],"score":3000000000,"total":4})";
    EXPECT_EQ(Json::Read<Shelf>(wrong)->score, 0);
    EXPECT_EQ(Json::Read<Shelf>(wrong)->total, 4);
    EXPECT_EQ(Json::Read<Shelf>(wrong, Attributes).Error(), "unexpected kind of value at /score");
    EXPECT_EQ(Json::Read<Shelf>(R"({"items":[{},{"weight":[]}]})", Attributes).Error(),
              "unexpected kind of value at /items/1/weight");
}

TEST(Json, RefusesWhatIsNotTheRecord)
{
    // Both are well-formed JSON, refused for 5000 nested arrays and for 17 MiB of blanks.
    const std::string deep = R"({"a":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    const std::string huge = "{" + std::string(17 << 20, ' ') + "}";
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "3", "{", "<html>", "{} x", deep, huge})
        EXPECT_FALSE(Json::Read<Shelf>(text)) << text.substr(0, 20);
}

TEST(Json, TakesOnlyWhiteSpaceAfterTheValue)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as a plain C string "123\0" would end at 123 and be
    // accepted.
    for (const std::string& text : {"123\0"s, "123\0 4"s, "{}\0"s, "{} \0 "s, "{\"a\0\":1}"s, "{}}"s, "123 4"s})
        EXPECT_FALSE(Json::Read<std::int64_t>(text) || Json::Read<Shelf>(text)) << text;
    EXPECT_EQ(Json::Read<std::int64_t>(" 123 \r\n\t").ValueOr(0), 123);
    EXPECT_TRUE(Json::Read<Shelf>("{}\n"));
}

TEST(Json, MasksSecretsAtAnyDepth)
{
    // Only the key decides, so the value "token" stays, and the escaped quote does not end the
    // secret early.
    EXPECT_EQ(Json::Masked(R"({"a":[{"token":"x\"y"}],"b":"token"})", {"token"}),
              R"({"a":[{"token":"***"}],"b":"token"})");
    // Text that cannot be parsed might still hold a secret, so just its length is given.
    EXPECT_EQ(Json::Masked(R"({"token":"cut sho)", {"token"}), "(17 bytes that are not JSON)");
}

}
