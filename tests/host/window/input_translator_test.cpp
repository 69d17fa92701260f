/*
 * Feeds hand-made SDL mouse and finger events to a translator and checks the pointer position and
 * number that come out.
 */
#include "host/window/input_translator.h"

#include <gtest/gtest.h>

namespace Moonpebble
{
namespace
{

TEST(InputTranslator, TheMouseOnADenseScreenIsInPixelsWithYUp)
{
    InputTranslator translator;
    translator.Resize({640, 360}, {1280, 720});
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 60}};
    // Two pixels to a window unit: x is 100 * 2 = 200, and y, counted from the bottom, is 720 - 60
    // * 2 = 600.
    EXPECT_EQ(std::get<PointerInput>(translator.Translate(click).value()).Position, Vec2(200, 600));
}

TEST(InputTranslator, AFingerKeepsItsNumberWhileOthersComeAndGo)
{
    InputTranslator translator;
    // Lifting 70 still reports its 0; 71 stays 1 although 0 is free, and the newcomer 72 takes
    // that 0.
    for (auto [type, finger, number] : {std::tuple{SDL_FINGERDOWN, 70, 0},
                                        {SDL_FINGERDOWN, 71, 1},
                                        {SDL_FINGERUP, 70, 0},
                                        {SDL_FINGERMOTION, 71, 1},
                                        {SDL_FINGERDOWN, 72, 0}})
    {
        const SDL_Event event{.tfinger = {.type = type, .fingerId = finger}};
        EXPECT_EQ(std::get<PointerInput>(translator.Translate(event).value()).Id, number);
    }
}

}
}
