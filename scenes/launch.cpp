/*
 * Fills the host's services from the surroundings, then builds the named scene and, last, the
 * console overlay, so that both find folders, servers, device, network and audio in place.
 */
#include "scenes/launch.h"

#include "host/audio/audio_engine.h"
#include "host/console/console_overlay.h"
#include "host/core/services.h"
#include "host/files/folders.h"
#include "host/input/keyboard.h"
#include "host/net/http_client.h"
#include "scenes/scene_table.h"

namespace Moonpebble
{

void Launch(Surroundings surroundings, std::string_view scene)
{
    Provide<Folders>(surroundings.Home, surroundings.Shipped);
    Provide<Deployment>(std::move(surroundings.Servers));
    // Has to read `Machine` before the next statement moves it away.
    Service<Keyboard>().IsOnScreen = surroundings.Machine.Facts.Platform != Platform::Linux;
    Provide<Device>(std::move(surroundings.Machine));
    Service<HttpClient>().SetTransport(std::move(surroundings.Network));
    Provide<AudioEngine>(std::move(surroundings.Audio));

    BuildScene(scene);
    Instantiate(ConsoleOverlay::Build);
}

}
