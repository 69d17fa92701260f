#pragma once

#include "host/core/math.h"

namespace Moonpebble
{

enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
};

/// Facts of the screen, or of the window, in pixels.
namespace Screen
{

Vec2 Size();
int Width();
int Height();
float Aspect();
ScreenOrientation Orientation();
/// The part that notches and rounded corners leave free.
Rect SafeArea();

/// For whoever owns the window.
void Resize(Vec2 size, Insets unsafeEdges = {});

}

}
