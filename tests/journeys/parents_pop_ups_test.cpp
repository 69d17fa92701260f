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

class GateJourney : public Journey, public Tracked
{
protected:
    std::vector<bool> Results;

    void OpenGate()
    {
        IocContainer::Instance()->PopUpSystem->OpenYouGrowUpPopUp({this, [this] { Results.push_back(true); }},
                                                                  {this, [this] { Results.push_back(false); }});
        Wait(1.6);
    }
};

TEST_F(GateJourney, TheRightAnswerPassesAtTheFirstOrSecondTry)
{
    StartAtHome();
    OpenGate();
    Tap(RIGHT);
    OpenGate();
    Tap(WRONG);
    EXPECT_THAT(TextOf("Question"), testing::StartsWith("Not quite"));
    Tap(RIGHT);
    EXPECT_THAT(Results, ElementsAre(true, true));
    EXPECT_FALSE(IsShown("ParentalGate"));
}

TEST_F(GateJourney, TwoWrongAnswersOrTheCloseButtonFailIt)
{
    StartAtHome();
    OpenGate();
    Tap(WRONG);
    Tap(WRONG);
    EXPECT_THAT(Results, ElementsAre(false));

    OpenGate();
    EXPECT_THAT(TextOf("Question"), testing::StartsWith("Grown-ups only"));
    Tap(WRONG);
    Tap("ParentalGate/Room/Fit/Card/BtnClose");
    EXPECT_THAT(Results, ElementsAre(false, false));
    EXPECT_FALSE(IsShown("ParentalGate"));
}

TEST_F(GateJourney, AnswersWithoutPicturesFailIt)
{
    EditContent("popups.json", R"("answers":[)", R"("answers":[10,)");
    StartAtHome();
    OpenGate();
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_FALSE(IsShown("ParentalGate"));
    EXPECT_TRUE(Logged.Contains("answers do not fit"));
}

class ConsentJourney : public Journey
{
protected:
    void StartAsNewcomer()
    {
        Start();
        Until([&] { return CanTap("BtnAccept"); });
        Wait(0.5);
    }

    std::string TitleBehind(std::string_view link)
    {
        Tap(link);
        Wait(0.5);
        const std::string title = TextOf("TextPopUp/Room/Fit/Card/Title");
        Tap("TextPopUp/Room/Fit/Card/BtnClose");
        return Strings::ToLower(title);
    }
};

TEST_F(ConsentJourney, AParentReadsBothTextsAcceptsAndIsNotAskedAgain)
{
    StartAsNewcomer();
    ForgetRequests();
    Tap("BtnAccept");
    EXPECT_TRUE(IsShown("ConsentPopUp")) << "The box is not ticked";

    Tap("CheckBox");
    EXPECT_EQ(TitleBehind("BtnPrivacyPolicy"), "privacy policy");
    EXPECT_EQ(TitleBehind("BtnTerms"), "terms of service");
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

TEST_F(ConsentJourney, WithoutTermsTheirLinkShowsThePrivacyPolicy)
{
    EditContent("popups.json", R"("termsOfService")", R"("unused")");
    StartAsNewcomer();
    EXPECT_EQ(TitleBehind("BtnTerms"), "privacy policy");
}

}
}
