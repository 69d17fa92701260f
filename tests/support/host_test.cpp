/*
 * Starts a host with a fixed seed and virtual time, and advances it frame by frame.
 */
#include "tests/support/host_test.h"

#include <cmath>

#include "host/config/sample_folders.h"
#include "host/files/folders.h"
#include "host/fonts/font_library.h"

namespace Moonpebble
{

HostTest::HostTest()
{
    RestartHost();
}

void HostTest::RestartHost()
{
    // Replacing the runtime comes first, as the services below are provided to the new one.
    _runtime.emplace(RuntimeOptions{.Seed = 1, .VirtualTime = true});
    Provide<Folders>(Home.Path(), Home.Path() / "shipped");
    Provide<FontLibrary>(SampleFolders::Shipped() / "fonts");
    Network.Connect();
}

void HostTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        _runtime->Step(FRAME);
}

void HostTest::RunFor(double seconds)
{
    // Rounding keeps 0.5 s at 30 frames even if the division lands just below.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool HostTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    for (double waited = 0; waited < seconds && !condition(); waited += FRAME)
        RunFrames();
    return condition();
}

}
