/*
 * Opens, stacks and closes pop-ups through the system and a factory whose catalog maps a pop-up
 * type to a builder. A model goes in, the factory builds the view for its type, and the system
 * keeps the stack and the dimmed background behind it. Showing and hiding take one second each, so
 * the tests step the clock to land inside or after an animation.
 */
#include "framework/popups/pop_up_system.h"

#include "host/scene/scene.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

// Makes a separate model class for each pop-up type; the view below accepts just the one for
// OneButtonGeneric.
template <PopUpType TYPE>
struct ModelOf : PopUpModelBase
{
    ZorqLibrary::PopUpType PopUpType() const override { return TYPE; }
};

using Message = ModelOf<PopUpType::OneButtonGeneric>;

struct MessageView : PopUpViewBase<Message>
{
    void OnModelChanged() override {}
    // The pop-up is still being shown until done is called, a second later, which is why tests run
    // 1.1 s before pressing.
    void PlayShowAnim(Callback<> done) override { WaitSeconds(1, done); }
    void PlayHideAnim(Callback<> done) override { WaitSeconds(1, done); }

    void PressClose() { CloseButtons.at(0)->Clicked.Raise(); }
};

void BuildMessage(Builder root)
{
    root.Inactive().Add<MessageView>()->CloseButtons = {root.Child("Close").Add<Button>()};
}

struct PopUps : HostTest
{
    PopUps()
    {
        const auto factory = Spawn<SimplePopUpFactory>();
        // Summary is given a builder whose view expects a Message, so a model of that type finds
        // an entry but not a fitting view.
        factory->Catalog = {{{PopUpType::OneButtonGeneric, BuildMessage}, {PopUpType::Summary, BuildMessage}}};
        System->DimBackground = Spawn<Image>();
        System->PopUpParent = SceneObject::Create("Layer");
        System->Initialize(factory);
    }

    Ref<MessageView> Open() { return System->OpenPopUp(std::make_shared<Message>()).As<MessageView>(); }

    const Ref<PopUpSystem> System = Spawn<PopUpSystem>();
};

TEST_F(PopUps, CloseButtonsWorkOnlyBetweenTheAnimations)
{
    EXPECT_FALSE(System->DimBackground->Enabled());
    const auto view = Open();
    // Pressed during the show animation, the button must do nothing.
    view->PressClose();
    EXPECT_TRUE(view->IsShowed());
    EXPECT_TRUE(System->DimBackground->Enabled());
    EXPECT_EQ(System->CurrentPopUpCount(), 1);

    RunFor(1.1);
    view->PressClose();
    // The second press falls into the hide animation and must not close anything again.
    view->PressClose();
    // The system lets go of the pop-up when hiding starts, while the view lives on until the
    // animation ends: it is there after 0.9 s and gone after 1.1 s.
    EXPECT_EQ(System->CurrentPopUpCount(), 0);
    EXPECT_FALSE(System->DimBackground->Enabled());
    RunFor(0.9);
    EXPECT_TRUE(view->IsShowed());
    RunFor(0.2);
    EXPECT_FALSE(view);
}

TEST_F(PopUps, OneMayBeClosedFromTheMiddleOfTheStack)
{
    const auto first = Open(), second = Open(), third = Open();
    EXPECT_EQ(System->PreviousPopUp(), second);
    EXPECT_EQ(System->PopUpParent->Child(2), third->Body());
    RunFor(1.1);
    // Removing the second of three leaves the third current and makes the first its predecessor.
    // The background stays dimmed because two are still open.
    second->PressClose();
    EXPECT_EQ(System->CurrentPopUp(), third);
    EXPECT_EQ(System->PreviousPopUp(), first);
    EXPECT_TRUE(System->DimBackground->Enabled());
}

TEST_F(PopUps, AModelWithoutAViewIsReportedAndLeavesNothingBehind)
{
    std::vector<std::string> errors;
    System->OnError.Add(this, [&](const std::string& error) { errors.push_back(error); });
    // VideoPopup has no entry in the catalog, while Summary has one with the wrong view. Both must
    // end in the same error and an empty result.
    EXPECT_FALSE(System->OpenPopUp(std::make_shared<ModelOf<PopUpType::VideoPopup>>()));
    EXPECT_FALSE(System->OpenPopUp(std::make_shared<ModelOf<PopUpType::Summary>>()));
    // Gives an object built for the mismatched model time to go before the search for leftovers.
    RunFrames();
    EXPECT_THAT(errors, testing::ElementsAre("Cannot get for VideoPopup", "Cannot get for Summary"));
    EXPECT_FALSE(FindComponent<MessageView>());
    EXPECT_FALSE(System->DimBackground->Enabled());
}

}
}
