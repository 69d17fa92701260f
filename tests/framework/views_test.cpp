/*
 * Checks how views, their models and operations behave over time and across destruction. The tests
 * spawn components on the HostTest fixture, let time pass with RunFor or RunFrames, and then
 * compare counters or recorded values. Model tests go through Counter and CounterView, where
 * SetChanges on the model leads to OnModelChanged in the view.
 */
#include "framework/operation.h"
#include "framework/routine_host_service.h"
#include "framework/views/observer_view_base.h"
#include "framework/views/ui_element_base.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using Views = HostTest;

struct Counter : ObservableBase
{
    int Value = 0;
};

// Keeps the value seen at each draw, so a test can check both how often and with what the view was
// drawn. WhileDrawing lets a test act in the middle of a notification.
struct CounterView : ObserverViewBase<Counter>
{
    std::vector<int> Drawn;
    std::function<void()> WhileDrawing = [] {};

    void OnModelChanged() override
    {
        Drawn.push_back(Model()->Value);
        WhileDrawing();
    }
};

TEST_F(Views, AWaitIsDroppedWithItsObject)
{
    // The two waits add 1 and 10, so the sum tells which of them ran: 11 would mean that the
    // hidden view's wait had survived.
    int calls = 0;
    const auto kept = Spawn<ViewBase>(), hidden = Spawn<ViewBase>();
    kept->WaitSeconds(1, {this, [&] { calls += 1; }});
    hidden->WaitSeconds(1, {this, [&] { calls += 10; }});
    RunFor(0.9);
    EXPECT_EQ(calls, 0);
    // Hiding drops the wait for good; showing the view again does not bring it back.
    hidden->Hide();
    hidden->Show();
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Views, DestroyedFollowsTheHookAndStillNamesTheComponent)
{
    struct Leaver : BehaviourBase
    {
        bool HasLeft = false;
        void OnDestroyObject() override { HasLeft = true; }
    };
    const auto leaver = Spawn<Leaver>();
    bool hadLeft = false;
    // HasLeft is already true only if OnDestroyObject ran before this event, and the cast works
    // only while the component is still whole.
    leaver->Destroyed.Add(this, [&](Ref<BehaviourBase> gone) { hadLeft = gone.As<Leaver>()->HasLeft; });
    leaver->HostObject()->Destroy();
    RunFrames();
    EXPECT_TRUE(hadLeft);
}

TEST_F(Views, OnlyWhatAsksForItOutlivesTheScene)
{
    struct Keeper : BehaviourBase
    {
        bool KeepOnLoad() const override { return true; }
    };
    const auto keeper = Spawn<Keeper>();
    const auto plain = Spawn<BehaviourBase>();
    const auto host = RoutineHostService::Instance();
    EXPECT_FALSE(Spawn<RoutineHostService>()) << "a second one destroys itself at once";

    Runtime::Current().LoadScene([] {});
    RunFrames();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(host);
    EXPECT_EQ(RoutineHostService::Instance(), host);
}

TEST_F(Views, AClickIsReportedWithTheElementsName)
{
    std::string report;
    Service<UiElementHooks>().ReportButtonClick = {this,
                                                   [&](auto& location, auto& name) { report = location + "/" + name; }};
    Spawn<UiElementBase>()->SendAnalyticForButtonClick("Continue");
    EXPECT_EQ(report, "UiElementBase/Continue");
}

TEST_F(Views, AViewFollowsOnlyItsLatestModel)
{
    const auto first = std::make_shared<Counter>(), second = std::make_shared<Counter>();
    second->Value = 7;
    const auto view = Spawn<CounterView>();
    // Applying a model draws at once: 0 for the first, 7 for the second, and 7 again when the same
    // one is applied twice. The change to the first model then draws nothing, and the second's
    // gives 8. A null model detaches the view without a draw.
    view->ApplyModel(first);
    view->ApplyModel(second);
    view->ApplyModel(second);
    first->SetChanges();
    second->Value = 8;
    second->SetChanges();
    view->ApplyModel(nullptr);
    second->SetChanges();
    EXPECT_THAT(view->Drawn, ElementsAre(0, 7, 7, 8));
}

TEST_F(Views, ObserversMayLeaveOrDieWhileTheyAreTold)
{
    const auto model = std::make_shared<Counter>();
    const auto leaving = Spawn<CounterView>(), dying = Spawn<CounterView>(), staying = Spawn<CounterView>();
    for (const auto& view : {leaving, dying, staying})
        view->ApplyModel(model);
    // The hook is set after ApplyModel, so it first runs in the round for value 1. There it
    // removes one observer and destroys another while the model is still going through them, and
    // the third must still be told.
    leaving->WhileDrawing = [&] {
        model->RemoveObserver(leaving);
        dying->Object()->DestroyImmediately();
    };
    for (const int value : {1, 2})
    {
        model->Value = value;
        model->SetChanges();
    }
    EXPECT_THAT(leaving->Drawn, ElementsAre(0, 1));
    EXPECT_THAT(staying->Drawn, ElementsAre(0, 1, 2));
}

// Holds its own share of the operation while it waits. The result pointer is written after the
// wait, so it must outlive the routine.
Routine TakeResult(OperationPtr<int> operation, int* result)
{
    AWAIT(operation);
    *result = operation->Result();
}

using Operations = HostTest;

TEST_F(Operations, ARoutineWaitsUntilTheOneFinish)
{
    const auto operation = std::make_shared<Operation<int>>();
    int result = 0;
    StartRoutine(this, TakeResult(operation, &result));
    EXPECT_THAT([&] { operation->SetResultData(1.5); },
                testing::ThrowsMessage<std::invalid_argument>("Provided data of type double is not assignable to int"));
    // Neither a result nor an error ends the wait, so the routine has not written its 0 over yet.
    // Finish does that, and may be called once.
    operation->SetResultData(5);
    operation->SetError("x");
    RunFrames(3);
    EXPECT_TRUE(operation->IsError());
    EXPECT_EQ(result, 0);

    operation->Finish();
    RunFrames();
    EXPECT_EQ(result, 5);
    EXPECT_THROW(operation->Finish(), std::logic_error);
    EXPECT_TRUE(operation->IsDone());
}

}
}
