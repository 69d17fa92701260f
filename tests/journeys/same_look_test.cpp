#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

/// Pixels that the logo and the side cards bob up and down by.
constexpr float FLOAT_HEIGHT = 6;

/// The home page's objects that keep still, by path, as a parent would see them.
std::map<std::string, Rect> StillHomePage()
{
    std::map<std::string, Rect> found;
    for (const ObjectView& item : ActiveTree())
    {
        const bool isMoving = item.Path.find("/Sky") != std::string::npos || item.Path.ends_with("BtnPlay");
        if (item.Path.find("/" + std::string(HOME_PAGE_ID) + "/") != std::string::npos && !isMoving)
            found.emplace(item.Path, item.Area);
    }
    return found;
}

/// A newcomer goes through the first-time flow, which has the canvas of its own, to the home page; the next start
/// goes straight there.
void ExpectTheSameLookAtTheNextStart(Journey& journey, glm::ivec2 size)
{
    journey.Options.Size = size;
    journey.Start();
    journey.Until([&] { return journey.CanTap("CheckBox"); });
    journey.Wait(0.5);
    journey.Tap("CheckBox");
    journey.Tap("BtnAccept");
    journey.Type("\n\nRobin\n\n");
    journey.Until("EmailScreen");
    journey.Fill("Email", "robin@example.com");
    journey.Tap("BtnContinue");
    journey.UntilGone("FirstTimeFlow");
    journey.UntilPage(HOME_PAGE_ID);
    journey.Wait(1);
    journey.Shot("first");
    const std::map<std::string, Rect> first = StillHomePage();
    ASSERT_GT(first.size(), 10U);

    journey.Start();
    journey.UntilPage(HOME_PAGE_ID);
    journey.Wait(1);
    journey.Shot("second");
    const std::map<std::string, Rect> second = StillHomePage();
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [path, area] : first)
    {
        const Rect& again = second.at(path);
        EXPECT_NEAR(again.Min.x, area.Min.x, 1) << path;
        EXPECT_NEAR(again.Min.y, area.Min.y, FLOAT_HEIGHT) << path;
        EXPECT_NEAR(again.Size.x, area.Size.x, 1) << path;
        EXPECT_NEAR(again.Size.y, area.Size.y, 1) << path;
    }
}

TEST_F(Journey, SameLookOnAPhone)
{
    ExpectTheSameLookAtTheNextStart(*this, {1280, 720});
}

TEST_F(Journey, SameLookOnALongPhone)
{
    ExpectTheSameLookAtTheNextStart(*this, {2400, 1080});
}

TEST_F(Journey, SameLookOnATablet)
{
    ExpectTheSameLookAtTheNextStart(*this, {2048, 1536});
}

}
}
