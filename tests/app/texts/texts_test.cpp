/*
 * Covers the way text reaches a label: GetText turns stored Hebrew from reading order into the
 * left-to-right order in which it is drawn, and SetStyledText picks font and size from the label
 * ID and the current language. The Hebrew samples are written with Greek letters and converted by
 * Hebrew() on both sides of a comparison. The check of email addresses stands apart from this.
 */
#include "app/texts/fonts_manager.h"
#include "app/texts/language_manager.h"
#include "app/texts/string_format_helper.h"
#include "host/fonts/text_layout.h"
#include "host/text/utf8.h"
#include "server/user/user_data_manager.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using Texts = HostTest;

/// Writes the first Hebrew letters for the Greek ones, which an editor does not reorder.
std::string Hebrew(std::string_view text)
{
    std::u32string letters = Utf8::Decode(text);
    // The eight letters from α to θ move by one fixed distance, so β becomes U+05D1. Everything
    // else passes unchanged.
    for (char32_t& letter : letters)
        if (letter >= U'α' && letter <= U'θ')
            letter += U'\u05D0' - U'α';
    return Utf8::Encode(letters);
}

TEST_F(Texts, HebrewIsReversedAroundItsLatinWordsAndNumbers)
{
    // Text without Hebrew comes back as it was. Otherwise the order is reversed, but a run of
    // Latin words, a number or an address stays readable: "αβ Moon Pebble γ" gives "γ Moon Pebble
    // βα". The stop after "6-12" is not part of the number and moves to the front. The emoji shows
    // that whole characters are reversed, not bytes.
    for (const auto& [stored, drawn] : {
             std::pair{"", ""},
             {"Hello, мир 12", "Hello, мир 12"},
             {"αβγ δε!", "!εδ γβα"},
             {"αβ Moon Pebble γ", "γ Moon Pebble βα"},
             {"app α app β", "β app α app"},
             {"on α no", "no α on"},
             {"α 120 β 3.5", "3.5 β 120 α"},
             {"α 6-12.", ".6-12 α"},
             {"α a.b@c.example β", "β a.b@c.example α"},
             {"α😀β", "β😀α"},
         })
        EXPECT_EQ(LanguageManager::GetText(Hebrew(stored)), Hebrew(drawn)) << stored;
}

TEST_F(Texts, WrappedHebrewBeginsOnTheTopLine)
{
    const auto label = Spawn<Text>(LanguageManager::GetText(Hebrew("αβγ δεζ")));
    const auto linesFromTheTop = [&] {
        // Sorted by height with the greatest first, then from left to right, so walking the map
        // reads the glyphs as they appear on screen.
        std::map<float, std::map<float, char32_t>, std::greater<>> rows;
        for (const PlacedGlyph& glyph : label->Layout().Glyphs)
            if (glyph.Shape.Code != ' ')
                rows[glyph.Pen.y][glyph.Pen.x] = glyph.Shape.Code;
        std::vector<std::string> lines;
        for (const auto& row : rows | std::views::values)
            lines.push_back(
                Utf8::Encode(std::u32string(std::views::values(row).begin(), std::views::values(row).end())));
        return lines;
    };

    // Too narrow for both words. The reversed text starts with the second word, so plain wrapping
    // would put that one on top.
    label->Place().SetSize({label->PreferredWidth() * 0.7f, 300});
    EXPECT_THAT(linesFromTheTop(), testing::ElementsAre(Hebrew("γβα"), Hebrew("ζεδ")));
    // Each side of a stored line break is reversed by itself, and the lines keep their order.
    label->SetValue(LanguageManager::GetText(Hebrew("αβ\nok γ")));
    EXPECT_THAT(linesFromTheTop(), testing::ElementsAre(Hebrew("βα"), Hebrew("γok")));
}

TEST_F(Texts, TheLabelIdAndTheLanguageChooseTheFont)
{
    using enum Model::Language;
    // BestFit starts switched on, so the check after the loop proves that styling turns it off.
    const auto label = Spawn<Text>("", TextStyle{.BestFit = true});
    // ID 15 changes font and size with the language, while ID 3 keeps Boogaloo even in Hebrew. One
    // label serves all rows, so each call has to replace what the last one set.
    for (const auto& [id, language, font, size] : {
             std::tuple{15, HE, Font::Rubik, 130},
             {15, PT, Font::Boogaloo, 114},
             {2, HE, Font::Rubik, 96},
             {2, UNKNOWN, Font::OpenSans, 120},
             {3, HE, Font::Boogaloo, 138},
             {13, PT, Font::OpenSansLight, 46},
             {42, PT, Font::OpenSansSemiBold, 58},
             {23, PT, Font::OpenSans, 50},
         })
    {
        // Must come before the styling, which takes no language as an argument.
        UserDataManager::Instance()->SetAppLanguage(language);
        SetStyledText(label, "plain", static_cast<Model::TextLabelsIDs>(id));
        EXPECT_EQ(label->Style().Face, font) << id;
        EXPECT_EQ(label->Style().Size, size) << id;
    }
    EXPECT_FALSE(label->Style().BestFit);
    EXPECT_FALSE(label->Style().RichText);
    SetStyledText(label, "A full stop.", Model::TextLabelsIDs::GENERIC_POPUP);
    EXPECT_TRUE(label->Style().RichText);
}

TEST_F(Texts, AnAddressNeedsASuffixOfTwoToTwentyLetters)
{
    // The suffixes at fault have one letter and twenty-one letters, just outside the range at
    // either end.
    for (const auto& [address, isValid] : {std::pair{"a.b-c@my-mail.co.example", true},
                                           {"a@mail.x", false},
                                           {"a@mail.abcdefghijklmnopqrstu", false},
                                           {"a b@mail.example", false},
                                           {"a@mail", false}})
        EXPECT_EQ(StringFormatHelper::IsValidEmail(address), isValid) << address;
}

}
}
