/*
 * Opens and closes the keyboard through its service and collects in Heard, in order, what the
 * watcher tells. The watcher notices changes as frames run, so frames must pass after each change
 * before Heard is read.
 */
#include "app/keyboard/keyboard_events_handler.h"
#include "host/core/services.h"
#include "host/input/keyboard.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

class KeyboardWatcher : public HostTest
{
protected:
    KeyboardWatcher() { Service<Keyboard>().IsOnScreen = true; }

    Ref<KeyboardEventsHandler> Watch()
    {
        const auto watcher = Spawn<KeyboardEventsHandler>();
        watcher->OnKeyboardVisible.Add(this, [this] { Heard.push_back("visible"); });
        watcher->OnKeyboardHide.Add(this, [this] { Heard.push_back("hidden"); });
        return watcher;
    }

    void Show(bool isVisible)
    {
        if (isVisible)
            Service<Keyboard>().Open(this);
        else
            Service<Keyboard>().Close(this);
    }

    std::vector<std::string> Heard;
};

TEST_F(KeyboardWatcher, EachChangeIsToldOnceAndLogged)
{
    Watch();
    RunFrames(2);
    Show(true);
    // More frames than the change needs, so that telling it again on each frame would show up as a
    // second "visible".
    RunFrames(3);
    Show(false);
    RunFrames(3);
    EXPECT_EQ(Heard, (std::vector<std::string>{"visible", "hidden"}));
    EXPECT_TRUE(Logged.Contains("KeyboardEventsHandler: OnKeyboardVisible"));
    EXPECT_TRUE(Logged.Contains("KeyboardEventsHandler: OnKeyboardHide"));
}

TEST_F(KeyboardWatcher, AKeyboardAlreadyUpIsToldAtTheFirstFrame)
{
    // Opened before the watcher exists, so there is no later change that could make it speak.
    Show(true);
    Watch();
    RunFrames();
    EXPECT_EQ(Heard, std::vector<std::string>{"visible"});
}

TEST_F(KeyboardWatcher, AnInactiveWatcherMissesWhatHappensMeanwhile)
{
    const auto watcher = Watch();
    RunFrames();
    watcher->SetObjectActive(false);
    Show(true);
    RunFrames(2);
    Show(false);
    RunFrames(2);
    // The keyboard is down again, as it was when the watcher went inactive, so waking finds no
    // difference to tell.
    watcher->SetObjectActive(true);
    RunFrames(2);
    EXPECT_TRUE(Heard.empty());
}

}
}
