/*
 * Drives the parental gate and the consent pop-up through taps, and checks what the caller and the
 * server are told. Most gate tests open it through the pop-up system with a pair of callbacks and
 * read the outcomes from the list these fill; one goes through the parents' zone button. The
 * consent tests start the app as a newcomer and follow the box, the two links and the accept
 * button to the request that is posted.
 */
#include "app/ioc_container.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "host/text/strings.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;

constexpr char RIGHT[] = "Answer1", WRONG[] = "Answer2";

/// Opens the gate as a page would, and keeps what it is told.
struct GateCaller : Tracked
{
    // Outcomes pile up across openings, oldest first: two passes give {true, true}, and a callback
    // called twice would show as an extra entry.
    std::vector<bool> Results;

    void OpenGate(Journey& journey)
    {
        IocContainer::Instance()->PopUpSystem->OpenYouGrowUpPopUp({this, [this] { Results.push_back(true); }},
                                                                  {this, [this] { Results.push_back(false); }});
        // Lets the gate come in before the next tap; a gate that cannot be shown has reported its
        // failure by then.
        journey.Wait(1.6);
    }
};

TEST_F(Journey, GateIsPassedAtTheFirstOrSecondTry)
{
    GateCaller caller;
    StartAtHome();
    caller.OpenGate(*this);
    Tap(RIGHT);
    caller.OpenGate(*this);
    Tap(WRONG);
    EXPECT_THAT(TextOf("Question"), testing::StartsWith("Not quite"));
    Tap(RIGHT);
    EXPECT_THAT(caller.Results, ElementsAre(true, true));
    EXPECT_FALSE(IsShown("ParentalGate"));
}

TEST_F(Journey, GateAsksAnotherQuestionAtEachStart)
{
    std::set<std::string> questions;
    for (int start = 0; start < 3; ++start)
    {
        StartAtHome();
        Tap("BtnParentsZone");
        Until("ParentalGate");
        questions.insert(TextOf("Question"));
        PassTheGate();
        UntilPage("Settings_Subscribed_W");
    }
    EXPECT_EQ(questions.size(), 3U);
}

TEST_F(Journey, GateFailsOnTwoWrongAnswersOrTheCloseButton)
{
    GateCaller caller;
    StartAtHome();
    caller.OpenGate(*this);
    // Two wrong answers make a single failure. Below, one wrong answer followed by the close
    // button makes the next, so the list grows by one for each opening.
    Tap(WRONG);
    Tap(WRONG);
    EXPECT_THAT(caller.Results, ElementsAre(false));

    caller.OpenGate(*this);
    EXPECT_THAT(TextOf("Question"), testing::StartsWith("Grown-ups only"));
    Tap(WRONG);
    Tap("ParentalGate/Room/Fit/Card/BtnClose");
    EXPECT_THAT(caller.Results, ElementsAre(false, false));
    EXPECT_FALSE(IsShown("ParentalGate"));
}

TEST_F(Journey, GateFailsWhenItsAnswersHaveNoPictures)
{
    GateCaller caller;
    // The extra entry at the front of the answers list keeps the gate from being shown, so the
    // failure comes without a tap.
    EditContent("popups.json", R"("answers":[)", R"("answers":[10,)");
    StartAtHome();
    caller.OpenGate(*this);
    EXPECT_THAT(caller.Results, ElementsAre(false));
    EXPECT_FALSE(IsShown("ParentalGate"));
    EXPECT_TRUE(Logged.Contains("answers do not fit"));
}

void StartAsNewcomer(Journey& parent)
{
    parent.Start();
    parent.Until([&] { return parent.CanTap("BtnAccept"); });
    parent.Wait(0.5);
}

std::string TitleBehind(Journey& parent, std::string_view link)
{
    parent.Tap(link);
    parent.Wait(0.5);
    const std::string title = parent.TextOf("TextPopUp/Room/Fit/Card/Title");
    parent.Tap("TextPopUp/Room/Fit/Card/BtnClose");
    return Strings::ToLower(title);
}

TEST_F(Journey, ConsentShowsBothTextsAndIsAskedForOnce)
{
    StartAsNewcomer(*this);
    // Requests are counted from here, so the single /consent post found later also shows that the
    // accept tap without a tick sent nothing.
    ForgetRequests();
    Tap("BtnAccept");
    EXPECT_TRUE(IsShown("ConsentPopUp")) << "The box is not ticked";
    EXPECT_TRUE(ShowsText("Please tick the box to go on."));

    Tap("CheckBox");
    EXPECT_FALSE(ShowsText("Please tick the box to go on.")) << "The box is ticked";
    Tap("CheckBox");
    EXPECT_TRUE(ShowsText("Please tick the box to go on."));
    Tap("CheckBox");
    EXPECT_EQ(TitleBehind(*this, "BtnPrivacyPolicy"), "privacy policy");
    EXPECT_EQ(TitleBehind(*this, "BtnTerms"), "terms of service");
    Tap("BtnAccept");
    UntilGone("ConsentPopUp");
    Wait(0.5);
    ASSERT_THAT(Requests("/consent"), testing::SizeIs(1));
    EXPECT_EQ(Requests("/consent")[0].Asked.Body,
              R"({"deviceIP":"test","userSignedConsent":true,"dataCollectConsent":false})");

    Start();
    UntilPage(HOME_PAGE_ID);
    Wait(2);
    EXPECT_FALSE(IsShown("ConsentPopUp"));
}

TEST_F(Journey, ConsentWithoutTermsShowsThePrivacyPolicy)
{
    EditContent("popups.json", R"("termsOfService")", R"("unused")");
    StartAsNewcomer(*this);
    EXPECT_EQ(TitleBehind(*this, "BtnTerms"), "privacy policy");
}

}
}
