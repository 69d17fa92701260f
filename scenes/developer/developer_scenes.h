#pragma once

namespace Moonpebble
{

/// The app, through the start-up of a developer build.
void BuildDeveloperAppScene();
/// The app, with a drawer of requests to send by hand.
void BuildServerTestsScene();
void BuildPopUpDemoScene();
void BuildResourceLoaderScene();
void BuildResourceCacheScene();
void BuildMockSystemsScene();

}
