#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/runtime.h"
#include "host/scene/builder.h"
#include "tests/support/fake_network.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble
{

/// A test with a running host on the virtual clock. The test itself can own callbacks: `{this, [&] { ... }}`.
class HostTest : public testing::Test, public Tracked
{
protected:
    static constexpr double FRAME = 1.0 / 60;

    HostTest();

    /// Quits the host and starts a new one.
    void RestartHost();

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// A component on a new top object.
    template <class T, class... Args>
    Ref<T> Spawn(Args&&... args)
    {
        return SceneObject::Create(TypeName<T>())->template AddComponent<T>(std::forward<Args>(args)...);
    }

    LogCapture Logged;
    /// Holds the data folder, the stored settings and, as "shipped", the shipped folder. It outlives a restart.
    TemporaryFolder Home;
    FakeNetwork Network;

private:
    std::optional<Runtime> _runtime;
};

}
