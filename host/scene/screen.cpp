/*
 * Derives every screen fact but the insets from the size delta of the scene's root object, which
 * Resize writes, so no size is cached here.
 */
#include "host/scene/screen.h"

#include "host/scene/scene.h"

namespace Moonpebble
{
namespace
{

struct UnsafeEdges : Insets
{};

}

Vec2 Screen::Size()
{
    return Service<Scene>().Root().Place().SizeDelta();
}

int Screen::Width()
{
    return static_cast<int>(Size().x);
}

int Screen::Height()
{
    return static_cast<int>(Size().y);
}

float Screen::Aspect()
{
    return Size().x / Size().y;
}

ScreenOrientation Screen::Orientation()
{
    // A square fails the strict comparison and counts as portrait.
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Rect Screen::SafeArea()
{
    const Insets& edges = Service<UnsafeEdges>();
    return {{edges.Left, edges.Bottom}, Size() - edges.Total()};
}

void Screen::Resize(Vec2 size, Insets unsafeEdges)
{
    // At least one pixel each way keeps Aspect from dividing by zero.
    Service<Scene>().Root().Place().SetSizeDelta(glm::max(size, Vec2(1)));
    Service<UnsafeEdges>() = {unsafeEdges};
}

}
