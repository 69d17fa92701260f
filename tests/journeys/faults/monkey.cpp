/*
 * Plays at random on the running app: each round may upset the network or memory, calls Watch,
 * makes one move and lets some time pass. The choices share one seeded generator, so adding or
 * reordering a draw changes all that follow.
 */
#include "tests/journeys/faults/monkey.h"

#include "host/scene/screen.h"
#include "host/ui/pointer.h"
#include "host/ui/scene_walk.h"
#include "tests/drive/scene_query.h"

namespace Moonpebble
{

void Monkey::Play(double seconds)
{
    double onlineAt = 0;
    for (const double end = _app.Elapsed() + seconds; _app.Elapsed() < end && _app.IsRunning();)
    {
        // The moment when the network returns. At 100 s, a draw of 4 keeps it off until 104 s; a
        // later mishap replaces that moment.
        if (HasMishaps && OneIn(60))
            onlineAt = _app.Elapsed() + (OneIn(2) ? Between(0.1f, 1) : Between(1, 10));
        _app.SetOnline(_app.Elapsed() >= onlineAt);
        if (HasMishaps && OneIn(300))
            _app.LowMemory();
        Watch();
        Act();
        _app.Wait(OneIn(20) ? Between(2, 8) : OneIn(3) ? 0 : Between(0.1f, 0.8f));
    }
    // The loop can end before onlineAt.
    _app.SetOnline(true);
}

void Monkey::Act()
{
    const Vec2 point = OneIn(5) ? Anywhere() : Target();
    switch (_random() % 12)
    {
    case 0:
    case 1:
    {
        const Vec2 end = Anywhere();
        return _app.Drag(point, end, Between(0.05f, 0.4f));
    }
    case 2:
    case 3: _app.Tap(point); return _app.Tap(point);
    case 4:
        // Two fingers that are lifted together.
        _app.Press(Target(), 1);
        _app.Tap(point);
        return _app.Release(1);
    case 5:
        if (OneIn(4))
            return _app.Type("a1\n");
        [[fallthrough]];
    default: return _app.Tap(point);
    }
}

Vec2 Monkey::Anywhere()
{
    return Vec2{Between(0, 1), Between(0, 1)} * Screen::Size();
}

Vec2 Monkey::Target()
{
    // Takes the first shuffled control whose middle is on the screen and not covered by another.
    // HitTest gets the unflipped point, the finger the flipped one.
    std::vector<Ref<SceneObject>> controls = FindActive("");
    std::erase_if(controls, [](const Ref<SceneObject>& object) { return !object->GetComponent<IPressHandler>(); });
    std::ranges::shuffle(controls, _random);
    for (const Ref<SceneObject>& control : controls)
        if (const Vec2 middle = control->Place().WorldRect().Center();
            Rect{{}, Screen::Size()}.Contains(middle) && HitTest(middle) == control)
            return FlipVertically(middle);
    return Anywhere();
}

}
