/*
 * Runs states, commands, command queues and a timer, and compares the order of events. States and
 * jobs write their steps into one trace held by the machine, so the order across them can be
 * checked as a single list. The base classes do the switching and scheduling; the types here add
 * notes and, in one case, a transition from within a start. The last test drives the timer alone.
 */
#include "framework/states/command_queue.h"
#include "framework/states/scheduled_command_base.h"
#include "framework/states/state_machine_base.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct Machine : StateMachineBase<ViewBase>
{
    std::vector<std::string> Trace;

    // Hands over the steps so far and leaves the list empty, so each check covers just what
    // happened since the last one.
    std::vector<std::string> TakeTrace() { return std::exchange(Trace, {}); }
};

struct TracedState : StateBase<Machine, ViewBase>
{
    void Start(const StateArgs& args) override
    {
        StateBase::Start(args);
        // The first argument must hold a std::string exactly; any_cast throws for anything else, a
        // plain literal included.
        Note(args.empty() ? " starts" : " starts with " + std::any_cast<std::string>(args[0]));
    }

    void Finish() override
    {
        StateBase::Finish();
        Note(" finishes");
    }

    void OnScheduledUpdate() override { Note(" ticks"); }
    void Note(const std::string& what) { Controller()->Trace.push_back(ToString() + what); }
};

struct A : TracedState
{};

struct B : TracedState
{};

// Leaves for B from within its own start, so the machine is asked for a transition while it is
// still carrying one out.
struct Passing : TracedState
{
    void Start(const StateArgs& args) override
    {
        TracedState::Start(args);
        // Wrapped in std::string because TracedState casts the argument to that type.
        ApplyState<B>({std::string("a gift")});
    }
};

struct Job : ScheduledCommandBase<Machine>
{
    // Set before the job is applied and used to tell jobs apart in the trace.
    std::string Name;
    bool IsBound = false;
    /// The result with which it ends itself at its first tick.
    std::optional<bool> Outcome;

    // A bound job ends with the state in which it was applied; an independent one runs on through
    // a transition.
    bool IsIndependentFromState() const override { return !IsBound; }

    void Start() override
    {
        ScheduledCommandBase::Start();
        // Ticks every 0.1 s, so the runs of 0.15 s in the tests contain one tick.
        ScheduledUpdate(0.1f, true);
    }

    void OnScheduledUpdate() override
    {
        // Ending runs Finish at once, inside this call, and the tick then carries on. That is why
        // the trace reads "ends" before "ticks", and why the controller must still be reachable
        // afterwards.
        if (Outcome)
            Terminate(Outcome);
        Controller()->Trace.push_back(Name + " ticks");
    }

    void Finish() override
    {
        ScheduledCommandBase::Finish();
        Controller()->Trace.push_back(Name + " ends");
    }
};

// Without an outcome the job ticks on until something else stops it.
std::shared_ptr<Job> MakeJob(std::string name, std::optional<bool> outcome = {}, bool isBound = false)
{
    auto job = std::make_shared<Job>();
    job->Name = std::move(name);
    job->Outcome = outcome;
    job->IsBound = isBound;
    return job;
}

struct StateMachine : HostTest
{
    const Ref<Machine> Subject = Spawn<Machine>();
};

TEST_F(StateMachine, ATransitionEndsBoundCommandsThenTheStateThenAnnouncesAndStarts)
{
    Subject->View = Spawn<ViewBase>();
    // The first transition has no state to come from, so the origin is empty and noted as "none".
    Subject->StateChanged.Add(this, [&](std::optional<StateType> from, StateType to) {
        Subject->Trace.push_back((from ? from->Name() : "none") + " to " + to.Name());
    });
    const Ref<A> a = Subject->ApplyState<A>();
    EXPECT_EQ(a->View(), Subject->View);
    a->ApplyCommand(MakeJob("free"));
    a->ApplyCommand(MakeJob("bound", {}, true));
    // The bound job ends before its state finishes, the change is announced between the finish and
    // the next start, and the free job ticks on in B.
    a->ApplyState<B>();
    RunFor(0.15);
    EXPECT_THAT(Subject->TakeTrace(),
                ElementsAre("none to A", "A starts", "bound ends", "A finishes", "A to B", "B starts", "free ticks"));

    // A request from a state that has been left is ignored without a trace.
    a->ApplyState<Passing>();
    EXPECT_THAT(Subject->TakeTrace(), IsEmpty()) << "nobody listens to a state that is not current";
}

TEST_F(StateMachine, AStateMayPassOnFromItsStart)
{
    // The result is empty because Passing is no longer the current state when the call returns.
    EXPECT_FALSE(Subject->ApplyState<Passing>());
    EXPECT_THAT(Subject->TakeTrace(), ElementsAre("Passing starts", "Passing finishes", "B starts with a gift"));
}

TEST_F(StateMachine, GoingBackAlternatesBetweenTheSameInstances)
{
    const Ref<A> a = Subject->ApplyState<A>();
    // There is nothing to go back to yet: this logs one error and leaves A current.
    Subject->ApplyPreviousState();
    EXPECT_EQ(Logged.Lines(Log::Level::Error).size(), 1u);
    const Ref<B> b = Subject->ApplyState<B>();
    // Going back makes the state just left the previous one, so two such calls return to B. Both
    // times the existing instance is used.
    b->ApplyPreviousState();
    EXPECT_EQ(Subject->State(), a);
    a->ApplyPreviousState();
    EXPECT_EQ(Subject->State(), b);
    // The machine holds one state of each type, so a second A is refused.
    EXPECT_THROW(Subject->AddStates(std::make_unique<A>()), std::logic_error);
}

TEST_F(StateMachine, AStatesTimerRunsOnlyWhileItIsCurrent)
{
    // The timer is started once, and its 5 s in B bring no ticks. They do make it overdue: two
    // ticks fit into the last 1.5 s because the first comes without a full wait, while the other
    // missed ones are not made up.
    Subject->ApplyState<A>()->ScheduledUpdate(1, true);
    Subject->ApplyState<B>();
    Subject->TakeTrace();
    RunFor(5);
    Subject->ApplyState<A>();
    RunFor(1.5);
    EXPECT_THAT(Subject->TakeTrace(), ElementsAre("B finishes", "A starts", "A ticks", "A ticks"));
}

TEST_F(StateMachine, ACommandThatEndsItselfDisturbsNoOther)
{
    // The first job ends itself during the round of ticks in which the other two must still get
    // their turn.
    for (const auto& job : {MakeJob("one", true), MakeJob("two"), MakeJob("three")})
        Subject->ApplyCommand(job);
    RunFor(0.15);
    // Stopping ends the two remaining jobs, and the second that follows brings no more ticks.
    Subject->Stop();
    RunFor(1);
    EXPECT_THAT(Subject->TakeTrace(),
                ElementsAre("one ends", "one ticks", "two ticks", "three ticks", "two ends", "three ends"));
}

TEST_F(StateMachine, AQueueStopsAtItsFirstFailure)
{
    // Applies a queue and runs for a second, time enough for jobs that end at their first tick.
    const auto run = [&](std::vector<CommandPtr> commands) {
        const auto queue = std::make_shared<CommandQueue>(std::move(commands));
        Subject->ApplyCommand(queue);
        RunFor(1);
        EXPECT_FALSE(queue->IsRunning());
        return queue;
    };
    const auto failed = run({MakeJob("one", true), MakeJob("two", false), MakeJob("three", true)});
    EXPECT_FALSE(failed->Result());
    // The index counts from zero, so 1 is the second job. The third is not started.
    EXPECT_EQ(failed->Error(), "Could not execute command Job with index 1");
    EXPECT_THAT(Subject->TakeTrace(), ElementsAre("one ends", "one ticks", "two ends", "two ticks"));
    EXPECT_TRUE(run({MakeJob("one", true), MakeJob("two", true)})->Result());
    // A queue with no commands ends at once as a success.
    EXPECT_TRUE(run({})->Result());
}

TEST_F(StateMachine, StoppingAQueueStartsNothingMore)
{
    Subject->ApplyCommand(std::make_shared<CommandQueue>(std::vector<CommandPtr>{MakeJob("one"), MakeJob("two")}));
    // The end of the running job must not be taken as the signal to start the next one.
    Subject->Stop();
    RunFor(1);
    EXPECT_THAT(Subject->TakeTrace(), ElementsAre("one ends"));
}

using Timer = HostTest;

TEST_F(Timer, PausedTimeDoesNotCountAndAOneShotFiresOnce)
{
    TimerComponent timer;
    int fired = 0;
    timer.UpdatedTime.Add(this, [&] { ++fired; });
    // The timer does not advance by itself; the test updates it in each frame.
    CallEveryFrame({this, [&] { timer.UpdateTimerTime(); }});
    timer.RunTimer(2, false);
    // Were the 3 paused seconds counted, the 2 s timer would fire before the check at 1.9 s of
    // running time.
    timer.Pause();
    RunFor(3);
    timer.Continue();
    RunFor(1.9);
    EXPECT_EQ(fired, 0);
    RunFor(5);
    EXPECT_EQ(fired, 1);
}

}
}
