/*
 * Checks the lines that the signal bus, the log-in failure record and the debug log write, as the
 * test host collects them. Most checks compare the whole list, so an extra line or a changed order
 * fails as well.
 */
#include "app/environments/build_flavor.h"
#include "app/log/qv_debug.h"
#include "app/signals/global_signals_manager.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

using testing::ElementsAre;
using SignalsTest = HostTest;

TEST_F(SignalsTest, TheBusLogsFirstAndOnlyOutsideProduction)
{
    auto& bus = GlobalSignalsManager::Instance();
    // Raised while the build still counts as production, so it leaves no line in the list below.
    SafeRaise(bus.Game.GameStarted);

    Service<BuildFlavor>().IsProdBuild = false;
    // The bus's own line must come before "heard", so its listener has to be in place ahead of
    // this one.
    bus.MissionProgress.MissionCompleted.Add(this, [] { Log::Info("heard"); });
    SafeRaise(bus.MissionProgress.MissionCompleted, MissionCompletedInfo(MissionType::Memory, "m1", 12, 3));
    SafeRaise(bus.AccountEvents.UserTypeChanged, UserType::Registered);
    EXPECT_THAT(Logged.Lines(), ElementsAre("[GLOBAL EVENTS] Memory completed", "heard",
                                            "[GLOBAL EVENTS] User type changed Registered"));
}

TEST_F(SignalsTest, AFailedLogInIsToldInWords)
{
    // An absent email becomes "unknown" with a warning, and the reason and the flow are turned
    // into text.
    const LoggedFailInfo info(LoginPlatformType::Email, std::nullopt, LoginFailedReason::OTPExpired, UiFlow::SignUp);
    EXPECT_EQ(std::tie(info.Email, info.Reason, info.UiFlow), std::tuple("unknown", "OTPExpired", "sign up"));
    EXPECT_THAT(Logged.Lines(Log::Level::Warning), ElementsAre("Try to set null email"));
}

TEST_F(SignalsTest, ALogLineTellsTimeMethodAndMessage)
{
    RunFor(12.5);
    QvDebug::LogError("IP is incorrect", "AppManager.APICallAppLaunch");
    // Without a method its place stays empty, which leaves two spaces before the dash.
    QvDebug::LogInit("x");
    EXPECT_THAT(Logged.Lines(Log::Level::Error), ElementsAre("12.5: AppManager.APICallAppLaunch - IP is incorrect"));
    EXPECT_THAT(Logged.Lines(Log::Level::Info), ElementsAre("********************12.5:  - x********************"));
}

}

}
