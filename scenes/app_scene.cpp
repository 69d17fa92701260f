#include "scenes/app_scene.h"

#include "host/ui/canvas.h"
#include "host/ui/ui.h"

namespace Moonpebble
{

void BuildAppScene()
{
    Instantiate([](Builder root) {
        root.Named("MainCanvas").With<Canvas>();
        root.Child("Background").Cover().Art("backgrounds/day");
        root.Child("Logo").Size(1400, 700).Art("logo");
    });
}

}
