/*
 * Follows components, events, routines, timers and background work through their lives, above all
 * when something ends while it is in use. Probe writes a word to a shared trace at each hook, and
 * the tests compare the trace with the expected order. Owners matter throughout: a callback given
 * with an owner must no longer run once that owner is destroyed.
 */
#include "host/core/background.h"
#include "host/core/reactive.h"
#include "host/core/time.h"
#include "host/scene/scene.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component
{
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    Event<> Poked;

    void Note(std::string step) { _trace.push_back(std::move(step)); }
    void Hear() { Note("heard"); }

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyObject() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }

    // The first wait puts the action inside a running frame; "went on" shows whether the routine
    // survived what the action did.
    Routine DoThenWait(std::function<void()> action)
    {
        AWAIT(NextFrame());
        action();
        Note("acted");
        AWAIT(NextFrame());
        Note("went on");
    }

    Routine Nest(std::function<void()> action)
    {
        AWAIT(DoThenWait(action));
        Note("outer went on");
    }

private:
    Trace& _trace;
};

class Ticker : public Probe
{
public:
    using Probe::Probe;

private:
    void Begin() override { Note("begin"); }
    void Update() override { Note("update"); }
};

struct Traced
{
    Trace Steps;
};

// Traced comes before HostTest so that Steps is built first and destroyed last: probes that end
// with the host still write to it.
class Lifetime : protected Traced, public HostTest
{
protected:
    Ref<Probe> QuietProbe()
    {
        const auto probe = Spawn<Probe>(Steps);
        // Drops the "created" and "activated" notes, so that a test sees only its own steps.
        Steps.clear();
        return probe;
    }
};

TEST_F(Lifetime, HooksRunInOrderAndInactiveObjectsGetNoFrames)
{
    const auto ticker = Instantiate([&](Builder root) {
        auto added = root.Inactive().Child("Child").Add<Ticker>(Steps);
        // "built" precedes "created": the hooks wait until the whole tree has been put together.
        Steps.push_back("built");
        return added;
    });
    const auto root = ticker->Object()->Parent();
    RunFrames(2);
    root->SetActive(true);
    RunFrames(2);
    // Destroy takes effect later, so the reference still holds here and the ticker gets its third
    // update before it goes.
    root->Destroy();
    EXPECT_TRUE(ticker);
    RunFrames(2);

    EXPECT_THAT(Steps, ElementsAre("built", "created", "activated", "begin", "update", "update", "update",
                                   "deactivated", "destroyed"));
    EXPECT_FALSE(ticker);
    EXPECT_THROW(ticker->Hear(), EmptyRefError);
}

TEST_F(Lifetime, HandlerMayDestroyItsRaiser)
{
    const auto raiser = QuietProbe();
    // The event is a member of the raiser and goes with it in the middle of Raise. The raiser's
    // own handler must then be skipped, while the bystander is still called.
    raiser->Poked.Add(this, [&] { raiser->Object()->DestroyImmediately(); });
    raiser->Poked.Add(raiser, &Probe::Hear);
    raiser->Poked.Add(this, [&] { Steps.push_back("bystander"); });
    raiser->Poked.Raise();

    EXPECT_THAT(Steps, ElementsAre("deactivated", "destroyed", "bystander"));
}

TEST_F(Lifetime, RaiseCallsTheHandlersThatItBeganWith)
{
    const auto probe = QuietProbe();
    auto event = std::make_unique<Event<>>();
    // Changes count from the next raise: Hear is still called in the first although just removed,
    // and the handler added here runs only in the second, where it destroys the event during its
    // own Raise.
    event->Add(this, [&] {
        event->Remove(probe.Get(), &Probe::Hear);
        event->Add(this, [&] { event.reset(); });
    });
    event->Add(probe, &Probe::Hear);

    event->Raise();
    EXPECT_TRUE(event);
    event->Raise();
    EXPECT_FALSE(event);
    EXPECT_THAT(Steps, ElementsAre("heard"));
}

TEST_F(Lifetime, RoutineThatEndsItselfRunsToItsNextWait)
{
    RoutineHandle handle;
    Ref<Probe> probe;
    // Each ending strikes from inside the running routine. It may finish its step and note
    // "acted", but must not resume, not even when the object is switched off and on again.
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { probe->StopAllRoutines(); },
        [&] { probe->SetObjectActive(false), probe->SetObjectActive(true); },
        [&] { probe->Object()->DestroyImmediately(); },
    };
    for (const auto& ending : endings)
    {
        probe = QuietProbe();
        handle = probe->StartRoutine(probe->Nest(ending));
        RunFrames(4);

        EXPECT_EQ(Steps.back(), "acted");
        EXPECT_TRUE(handle.IsDone());
    }
}

TEST_F(Lifetime, NestedRoutineHandsBackInTheSameFrame)
{
    const auto probe = QuietProbe();
    probe->StartRoutine(probe->Nest([] {}));
    RunFrames(2);

    // "acted" falls in the first frame, both others in the second: the outer routine loses no
    // frame when the inner one ends.
    EXPECT_THAT(Steps, ElementsAre("acted", "went on", "outer went on"));
}

TEST_F(Lifetime, ExceptionEndsOnlyItsRoutine)
{
    const auto probe = QuietProbe();
    probe->StartRoutine(probe->Nest([] { throw std::runtime_error("oops"); }));
    probe->StartRoutine(probe->DoThenWait([] {}));
    RunFrames(3);

    EXPECT_THAT(Steps, ElementsAre("acted", "went on"));
    EXPECT_THAT(Logged.TakeExceptions(), ElementsAre("oops"));
}

TEST_F(Lifetime, TimersAndRepliesEndWithTheirOwner)
{
    const auto probe = QuietProbe();
    // All three would call Hear within the second that follows, had their owner lived.
    CallAfter(0.1, {probe, &Probe::Hear});
    CallEveryFrame({probe, &Probe::Hear});
    ComputeInBackground([] { return 1; }, {probe, &Probe::Hear});
    probe->Object()->DestroyImmediately();
    Steps.clear();
    RunFor(1);

    EXPECT_THAT(Steps, IsEmpty());
}

TEST_F(Lifetime, GameTimeFollowsTheScaleAndRealTimeDoesNot)
{
    std::int64_t scaled = 0, real = 0, endOfFrame = 0;
    Time::SetScale(0.5f);
    CallAfter(0.5, {this, [&] { scaled = Time::Frame(); }});
    CallAfter(RealSeconds(0.5), {this, [&] { real = Time::Frame(); }});
    // Runs in frame 1, and what it asks for at the end of the frame still comes in that same
    // frame.
    CallAfter(0, {this, [&] { CallAfter(EndOfFrame(), {this, [&] { endOfFrame = Time::Frame(); }}); }});
    RunFor(2);

    // Half a second of game time at half speed takes one real second, 60 frames; half a real
    // second takes 30.
    EXPECT_EQ(scaled, 60);
    EXPECT_EQ(real, 30);
    EXPECT_EQ(endOfFrame, 1);
}

TEST_F(Lifetime, SceneLoadSparesWhatIsKeptAndRestartSparesNothing)
{
    const auto kept = QuietProbe();
    const auto dropped = QuietProbe();
    kept->Object()->KeepAcrossScenes();
    SingletonRef<Probe>() = kept;
    RunFor(1);
    Runtime::Current().LoadScene([] { SceneObject::Create("Next"); });
    RunFrames();

    EXPECT_TRUE(kept && !dropped && FindObject("Next"));
    // Zero despite the second that ran before, since the count starts again with the scene.
    EXPECT_EQ(Time::SinceSceneLoad(), 0);

    Steps.clear();
    RestartHost();
    EXPECT_THAT(Steps, ElementsAre("quit", "deactivated", "destroyed"));
    EXPECT_FALSE(SingletonRef<Probe>());
}

TEST_F(Lifetime, ReactiveValueTellsThePresentValueAndRealChanges)
{
    Reactive<float> speed(NAN);
    int told = 0;
    speed.Subscribe(this, [&] { ++told; });
    // Subscribing tells the first NAN. Setting NAN again is no change, although NAN never equals
    // itself; 2 and the last NAN are, which makes three.
    for (const float value : {NAN, 2.0f, 2.0f, NAN})
        speed.SetValue(value);

    EXPECT_EQ(told, 3);
}

TEST(Background, RealWorkersDeliverOnTheMainThreadAndQuitWaitsForThem)
{
    // A plain int is enough because the replies arrive in Step on this thread; finished is raised
    // by the workers and has to be atomic.
    int sum = 0;
    std::atomic<int> finished = 0;
    {
        Runtime runtime;
        for (int i = 1; i <= 10; ++i)
            ComputeInBackground([i] { return i; }, {Owner::Immortal(), [&](int value) { sum += value; }});
        // The numbers 1 to 10 add up to 55, so the loop ends once all replies are in.
        while (sum < 55)
            runtime.Step(0.01);
        for (int i = 0; i < 10; ++i)
            RunInBackground([&] { ++finished; });
    }
    EXPECT_EQ(finished, 10);
}

}
}
