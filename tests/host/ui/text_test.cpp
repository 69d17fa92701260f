/*
 * Lays out labels and checks how they wrap, measure, shrink, hide tags and choose fonts, mostly
 * from the layout and once from the pixels of a screenshot. Each test makes its label in a box of
 * a given size, and the wrapping and tag tests compare the text read back from the placed glyphs.
 */
#include "host/fonts/text_layout.h"
#include "host/text/utf8.h"
#include "host/ui/ui.h"
#include "host/window/screenshot.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;

class Labels : public HostTest
{
protected:
    static Ref<Text> Make(std::string text, Vec2 size, const TextStyle& style = {})
    {
        return Instantiate([&](Builder root) { return root.Size(size).Label(text, style); });
    }

    // Reads each line back from its glyphs, End excluded, so a tag that is hidden is missing here
    // and one that is shown appears as typed.
    static std::vector<std::string> LinesOf(const Ref<Text>& label)
    {
        std::vector<std::string> lines;
        for (const TextLine& line : label->Layout().Lines)
        {
            std::u32string codes;
            for (std::size_t i = line.Begin; i < line.End; ++i)
                codes += label->Layout().Glyphs[i].Shape.Code;
            lines.push_back(Utf8::Encode(codes));
        }
        return lines;
    }
};

TEST_F(Labels, WrapAtBlanksAndSplitOnlyAWordThatCannotFit)
{
    // The blank at which a line breaks stays at the end of that line.
    EXPECT_THAT(LinesOf(Make("one two three", {230, 500})), ElementsAre("one two ", "three"));
    EXPECT_THAT(LinesOf(Make("mmmmm", {150, 500})), ElementsAre("mmm", "mm"));
    EXPECT_THAT(LinesOf(Make("one two three", {230, 500}, {.Wraps = false})), ElementsAre("one two three"));
}

TEST_F(Labels, PreferredHeightFollowsTextAndWidth)
{
    const auto label = Make("one two three", {1000, 10});
    EXPECT_NEAR(label->PreferredHeight(), 68, 1);
    label->Place().SetSize({230, 10});
    // At 230 wide the same text takes two lines of 68. The last check gives 136 again, but from
    // one line at a larger size.
    EXPECT_NEAR(label->PreferredHeight(), 136, 1);
    label->SetValue("one");
    EXPECT_NEAR(label->PreferredHeight(), 68, 1);
    label->SetFontSize(100);
    EXPECT_NEAR(label->PreferredHeight(), 136, 1);
}

TEST_F(Labels, BestFitShrinksButNeverGrows)
{
    const auto label = Make("Extraordinarily long", {300, 80}, {.Size = 100, .BestFit = true});
    EXPECT_LE(label->Layout().Size.x, 300);
    EXPECT_LE(label->Layout().Size.y, 80);
    // Without this lower bound, text shrunk far too small would pass as well.
    EXPECT_GT(label->Layout().Size.x, 270);
    label->Place().SetSize({5000, 5000});
    EXPECT_EQ(label->Layout().Scale, 1);
}

TEST_F(Labels, OnlyKnownTagsAreHidden)
{
    for (auto [text, shown] : {std::pair{"<b>a</b><color=#ff0000>b</color>", "ab"},
                               {"1 < 2 <u>x</u>", "1 < 2 <u>x</u>"},
                               {"a</b>", "a</b>"},
                               {"<size=big>a", "<size=big>a"}})
        EXPECT_THAT(LinesOf(Make(text, {2000, 100})), ElementsAre(shown));
}

TEST_F(Labels, HebrewComesFromAnotherFontAndIsNotReordered)
{
    auto glyphs = Make("aאב", {500, 100}, {.Face = Font::Boogaloo})->Layout().Glyphs;
    // Sorted by pen position, the glyphs are checked by their place on screen. Reordering from
    // right to left would put the second Hebrew letter before the first.
    std::ranges::sort(glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.Pen.x; });
    EXPECT_EQ(glyphs.at(0).Shape.Face, Font::Boogaloo);
    EXPECT_EQ(glyphs.at(1).Shape.Face, Font::Rubik);
    EXPECT_EQ(glyphs.at(1).Shape.Code, U'א');
    EXPECT_EQ(glyphs.at(2).Shape.Code, U'ב');
}

TEST_F(Labels, TheOutlineSurroundsTheLetterOnScreen)
{
    Make("I", {400, 400}, {.Size = 300, .Tint = Color::Hex(0xFF0000), .Outline = {Color::Hex(0x0000FF), 20}});
    const auto shot = TakeScreenshot();
    ASSERT_TRUE(shot) << shot.Error();

    // The runs of pure colour across the middle row.
    std::string runs;
    const ByteView pixels = (*shot)->RawBytes();
    for (std::size_t x = 0; x < 1280; ++x)
    {
        const std::uint8_t* pixel = &pixels[4 * (360 * 1280 + x)];
        // A pixel that blends two colours gives 0 and is skipped, and a repeated colour is added
        // once. So however wide the strokes are, the row reads as ground, outline, letter,
        // outline, ground.
        const char colour = pixel[0] > 250 ? 'R' : pixel[2] > 250 ? 'B' : pixel[0] + pixel[2] == 0 ? '.' : 0;
        if (colour && !runs.ends_with(colour))
            runs += colour;
    }
    EXPECT_EQ(runs, ".BRB.");
}

}
}
