/*
 * Checks the UTF-8, string, URL and pattern helpers with short inputs and exact results, without a
 * host fixture.
 */
#include <gmock/gmock.h>

#include "host/text/pattern.h"
#include "host/text/strings.h"
#include "host/text/url.h"
#include "host/text/utf8.h"

namespace Moonpebble
{

TEST(Utf8, RoundTripsAndReplacesMalformedBytes)
{
    EXPECT_EQ(Utf8::Decode("aש€😀"), U"aש€😀");
    EXPECT_EQ(Utf8::Encode(U"aש€😀"), "aש€😀");
    // The first three characters take one UTF-16 unit each and the emoji a surrogate pair: 3 + 2 =
    // 5.
    EXPECT_EQ(Utf8::Utf16Length("aש€😀"), 5u);
    // One replacement character stands for each bad byte, so the truncated three-byte sequence E2
    // 82 gives two as well.
    for (const char* malformed : {"\xC0\xAF", "\xE2\x82", "\x80\xFF"})
        EXPECT_EQ(Utf8::Decode(malformed), U"\uFFFD\uFFFD");
}

TEST(Strings, ChangeCaseSplitAndParse)
{
    // The signs × and ÷ lie 32 code points apart, just as Latin-1 capitals and small letters do,
    // yet must not turn into each other.
    EXPECT_EQ(Strings::ToLower("AÇÃO × Ж"), "ação × ж");
    EXPECT_EQ(Strings::ToUpper("ação ÷ ш"), "AÇÃO ÷ Ш");
    EXPECT_THAT(Strings::Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(Strings::Replace("aXbX", "X", "XX"), "aXXbXX");
    EXPECT_EQ(Strings::ToInt(" -12 "), -12);
    // The last text is one more than a 32-bit int can hold.
    for (const char* text : {"", "1x", "1.5", "2147483648"})
        EXPECT_FALSE(Strings::ToInt(text)) << text;
}

TEST(Url, EscapesWhatCouldChangeItsMeaning)
{
    EXPECT_EQ(Url::Query({{"a", "x y+é"}, {"b", "m@n.o"}}), "a=x%20y%2B%C3%A9&b=m%40n.o");
    // A segment of nothing but dots would mean the parent folder. In the next case the slashes are
    // escaped, so the dots are harmless and stay.
    EXPECT_EQ(Url::EscapeSegment(".."), "%2E%2E");
    EXPECT_EQ(Url::EscapeSegment("a/../b?"), "a%2F..%2Fb%3F");
    // Only %41 is a complete escape; the broken ones are kept as they are.
    EXPECT_EQ(Url::Unescape("100%zz%41%4"), "100%zzA%4");
    EXPECT_EQ(Url::ToPath(Url::FromPath("/a b/50%41#.png")), "/a b/50%41#.png");
    EXPECT_FALSE(Url::ToPath("file:///a%00b"));
    EXPECT_EQ(Url::Origin("HTTPS://Media.Example:8443/a/b.png?x"), "https://media.example:8443");
    EXPECT_EQ(Url::Origin("https://media.example"), "https://media.example");
    for (const char* url : {"file:///a/b.png", "media.example/a", "https:/a", ""})
        EXPECT_EQ(Url::Origin(url), "") << url;
}

TEST(Url, ConvertsDomainsToAscii)
{
    EXPECT_EQ(*Url::DomainToAscii("Bücher.example"), "xn--bcher-kva.example");
    // An empty label, an empty domain, and a label of 64 characters, one over the limit of DNS.
    for (const std::string& domain : {std::string("a..b"), std::string(), std::string(64, 'a') + ".b"})
        EXPECT_FALSE(Url::DomainToAscii(domain)) << domain;
}

TEST(Pattern, ReplacesEveryMatchAndGivesUpOnRunawaySearches)
{
    const auto swap = [](const Pattern::Match& match) { return match.Groups[2] + match.Groups[1]; };
    // \w takes in the accented letter, and a group that took no part in the match, as after "b=",
    // reads as empty.
    EXPECT_EQ(*Pattern(R"((\w)=(\d)?)").Replace("é=1, b=", swap), "1é, b");
    // Empty matches advance by whole characters; a step of one byte would cut é in two.
    EXPECT_EQ(*Pattern("x*").Replace("aé", "-"), "-a-é-");
    EXPECT_TRUE(Pattern("^abc$", Pattern::Case::Ignore).IsMatch("ABC"));
    // The final "!" rules out a match, but a backtracking search would try an exponential number
    // of ways to split the 60 letters first. The call has to give up and report no match.
    EXPECT_FALSE(Pattern("^(a+)+$").Matches(std::string(60, 'a') + "!"));
}

}
