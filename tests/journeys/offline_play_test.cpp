#include "games/quiz/quiz_records.h"
#include "server/downloads/download_manager.h"
#include "tests/journeys/players/memory_player.h"
#include "tests/journeys/players/quiz_player.h"
#include "tests/journeys/players/wheel_player.h"

namespace Moonpebble
{
namespace
{

constexpr char NOTICE[] = "NoInternetPopUp", NOTICE_OK[] = "NoInternetPopUp/Card/BtnOk";
constexpr char FRANCHISE[] = "Franchise_PebblePark";
/// The reachability check runs every 4 s.
constexpr double UNTIL_NOTICED = 5;

/// A family with the network gone in the middle of a game: they hear of it once, and the game plays on. Each
/// no-internet pop-up that opens is counted.
class OfflineFamily
{
public:
    using Place = Journey::Place;

    explicit OfflineFamily(Journey& child) : _child(child)
    {
        child.Options.AfterEachStep = [this] {
            const std::vector<Ref<SceneObject>> shown = FindActive(NOTICE);
            if (!shown.empty() && shown.front() != _lastNotice)
            {
                ++Notices;
                _lastNotice = shown.front();
            }
        };
    }

    /// The network goes, and the child taps the pop-up that says so away.
    void LoseTheNetwork(Place place = Place::current())
    {
        _child.Net(false);
        TapNoticeAway(place);
    }

    /// Once it has come in and can be read.
    void TapNoticeAway(Place place = Place::current())
    {
        _child.Until(NOTICE, UNTIL_NOTICED, place);
        _child.Wait(1);
        _child.Tap(NOTICE_OK, place);
    }

    /// A while on, the child has heard of it no more than that many times.
    void ExpectNoticesToStayAt(int count, Place place = Place::current())
    {
        _child.Wait(UNTIL_NOTICED * 2);
        EXPECT_EQ(Notices, count) << "at line " << place.line();
        EXPECT_FALSE(_child.IsShown(NOTICE)) << "at line " << place.line();
    }

    int Notices = 0;

private:
    Journey& _child;
    Ref<SceneObject> _lastNotice;
};

TEST_F(Journey, OfflinePlayEachLossOfTheNetworkIsToldOnceOnEveryPage)
{
    OfflineFamily family(*this);
    StartAtHome();
    // Time to build the franchise page ahead.
    Wait(3);
    family.LoseTheNetwork();
    family.ExpectNoticesToStayAt(1);
    Open(FRANCHISE);
    family.ExpectNoticesToStayAt(1);

    Net(true);
    Wait(UNTIL_NOTICED);
    family.LoseTheNetwork();
    EXPECT_EQ(family.Notices, 2);
    Tap("BtnHome");
    UntilPage(HOME_PAGE_ID);
    family.ExpectNoticesToStayAt(2);
}

TEST_F(Journey, OfflinePlayTheStickerBookSaysWhyItCannotShowTheStickersAndLeadsBack)
{
    OfflineFamily family(*this);
    StartAtHome();
    family.LoseTheNetwork();
    Tap("BtnStickerBook");
    family.TapNoticeAway();
    Tap("StickerBook/SafeArea/BtnClose");
    UntilPage(HOME_PAGE_ID);
    family.ExpectNoticesToStayAt(2);
}

TEST_F(Journey, OfflinePlayTheMemoryGameIsPlayedToItsEndAndLeftWithOneNotice)
{
    OfflineFamily family(*this);
    StartAtHome();
    const MemoryPlayer player(App());
    const MissionLog missions;
    Open(FRANCHISE);
    Open("Memory_PebblePark");
    player.UntilDealt();
    family.LoseTheNetwork();
    family.ExpectNoticesToStayAt(1);

    player.PlayRound();
    Wait(4);
    Shot("summary");
    EXPECT_THAT(missions.Signals, testing::ElementsAre("started", "completed 3"));
    player.LeaveSummary("BtnExit");
    UntilPage(FRANCHISE);
    family.ExpectNoticesToStayAt(1);
}

TEST_F(Journey, OfflinePlayTheNextMemoryRoundWaitsForItsPicturesAndIsDealtWhenTheNetworkIsBack)
{
    OfflineFamily family(*this);
    StartAtHome();
    const MemoryPlayer player(App());
    Open("Memory_PebblePark");
    player.UntilDealt();
    const std::vector<std::string> firstWords = MemoryPlayer::Words();
    family.LoseTheNetwork();
    player.PlayRound();
    player.LeaveSummary("BtnContinue");

    // The new words' pictures were never seen: the child asked for them, and hears why they do not come. The cards
    // wait face down, with the pause button in reach.
    family.TapNoticeAway();
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(CanTap("BtnPause"));
    ASSERT_THAT(MemoryPlayer::Cards(), testing::SizeIs(6));
    for (const MemoryPlayer::Card& card : MemoryPlayer::Cards())
        EXPECT_FALSE(card->GetComponent<Button>()->CanBeUsed()) << card->WordText->Value();
    family.ExpectNoticesToStayAt(2);
    Shot("waiting");

    Net(true);
    player.UntilDealt();
    EXPECT_NE(MemoryPlayer::Words(), firstWords);
    for (const MemoryPlayer::Card& card : MemoryPlayer::Cards())
        EXPECT_TRUE(card->FrontTexture->Texture) << card->WordText->Value();
    player.PlayRound();
    EXPECT_EQ(family.Notices, 2);
}

TEST_F(Journey, OfflinePlayTheNextMemoryRoundWaitsOutAMediaServerThatIsDownWithoutBlamingTheNetwork)
{
    OfflineFamily family(*this);
    StartAtHome();
    const MemoryPlayer player(App());
    Open("Memory_PebblePark");
    player.UntilDealt();
    Fail(".cdn.", 503);
    player.PlayRound();
    player.LeaveSummary("BtnContinue");
    // Once the download manager has given up asking at once, the cards come in face down and wait for the server.
    Until([this] { return MemoryPlayer::Cards().size() == 6 && CanTap("BtnPause"); }, 60);
    EXPECT_FALSE(MemoryPlayer::Cards().front()->GetComponent<Button>()->CanBeUsed());
    family.ExpectNoticesToStayAt(0);

    Recover();
    player.UntilDealt();
    for (const MemoryPlayer::Card& card : MemoryPlayer::Cards())
        EXPECT_TRUE(card->FrontTexture->Texture) << card->WordText->Value();
    EXPECT_EQ(family.Notices, 0);
}

/// What a child who has played every question before holds: all the pictures of the quiz.
void HoldAllQuizPictures(Journey& child)
{
    std::vector<std::string> pictures;
    const auto read = [&](const std::string&, const std::string& text) {
        const Result<QuestionsData> questions = Json::Read<QuestionsData>(text);
        for (const QuestionItem& question : questions->questionsList)
            for (const QuestionItem::AnswerItem& answer : question.answersList)
            {
                pictures.push_back(answer.image.staticImage);
                if (answer.HasAfterImage())
                    pictures.push_back(answer.afterImage.staticImage);
            }
    };
    const auto downloads = DownloadManager::Instance();
    downloads->GetJSon("Questions_PebblePark", {downloads, read});
    child.Until([&] { return !pictures.empty(); });
    for (const std::string& picture : pictures)
        downloads->GetTexture(picture, {downloads, [](const TexturePtr&) {}});
    child.Until(
        [&] { return std::ranges::none_of(pictures, [&](const auto& file) { return downloads->IsAsked(file); }); });
}

TEST_F(Journey, OfflinePlayTheQuizIsPlayedToItsEndWithItsPicturesInHandAndOneNotice)
{
    OfflineFamily family(*this);
    StartAtHome();
    const QuizPlayer player(App());
    const MissionLog missions;
    Open(FRANCHISE);
    Open("Quiz_PebblePark");
    Tap("BtnSkip");
    player.UntilAsked();
    HoldAllQuizPictures(*this);
    family.LoseTheNetwork();
    player.Touch(QuizPlayer::RIGHT);
    player.Play("qqqqqq");
    Until("SummaryPopUp");
    Wait(3);
    Shot("summary");
    EXPECT_THAT(missions.Signals, testing::ElementsAre("started", "completed 3"));
    family.ExpectNoticesToStayAt(1);
}

TEST_F(Journey, OfflinePlayAQuizQuestionWaitsForItsPicturesAndGoesOnWhenTheNetworkIsBack)
{
    OfflineFamily family(*this);
    StartAtHome();
    const QuizPlayer player(App());
    Open("Quiz_PebblePark");
    Tap("BtnSkip");
    const std::string first = player.UntilAsked();
    family.LoseTheNetwork();
    player.Touch(QuizPlayer::RIGHT);

    // The next question is asked, and its cards wait face down for their pictures.
    family.TapNoticeAway();
    Wait(3);
    EXPECT_NE(TextOf("Question/Text"), first);
    ASSERT_THAT(QuizPlayer::Cards(), testing::Not(testing::IsEmpty()));
    for (const QuizPlayer::Card& card : QuizPlayer::Cards())
        EXPECT_TRUE(card->BackTexture->IsActiveSelf()) << "No card is turned without its picture";
    Shot("waiting");
    family.ExpectNoticesToStayAt(2);

    Net(true);
    player.Play("qqqqqq");
    Until("SummaryPopUp");
    EXPECT_EQ(family.Notices, 2);
}

TEST_F(Journey, OfflinePlayTheWheelIsSpunToItsEndPastWordsThatCannotBeCheckedWithOneNotice)
{
    OfflineFamily family(*this);
    StartAtHome();
    const WheelPlayer player(App());
    const MissionLog missions;
    Open(FRANCHISE);
    Open("Wheel_PebblePark");
    player.UntilWheel();
    family.LoseTheNetwork();
    for (int word = 0; word < 5 && !IsShown("SummaryPopUp"); ++word)
    {
        player.SpinToWord();
        Tap("BtnNext");
    }
    Until("SummaryPopUp", 60);
    Wait(3);
    Shot("summary");
    EXPECT_THAT(missions.Signals, testing::ElementsAre("started", "completed 0"));
    player.LeaveSummary("BtnExit");
    UntilPage(FRANCHISE);
    family.ExpectNoticesToStayAt(1);
}

/// A child who goes on saying words offline hears why the first one waits, and is not told again at each word.
TEST_F(Journey, OfflinePlayWordsSaidOneAfterAnotherOfflineAreToldOfOnce)
{
    OfflineFamily family(*this);
    StartAtHome();
    const WheelPlayer player(App());
    Open("Wheel_PebblePark");
    player.UntilWheel();
    family.LoseTheNetwork();
    for (int word = 0; word < 3; ++word)
    {
        player.SpinToWord();
        player.Say(WheelPlayer::Word());
        Wait(UNTIL_NOTICED);
        if (IsShown(NOTICE))
            family.TapNoticeAway();
        EXPECT_TRUE(WheelPlayer::Recorder()->recProcessing->IsActiveSelf()) << "word " << word;
        Tap("BtnNext");
    }
    family.ExpectNoticesToStayAt(2);

    // Back and lost again, the next word that waits tells again.
    Net(true);
    Wait(UNTIL_NOTICED);
    family.LoseTheNetwork();
    player.SpinToWord();
    player.Say(WheelPlayer::Word());
    family.TapNoticeAway();
    EXPECT_EQ(family.Notices, 4);
}

TEST_F(Journey, OfflinePlayAWordSaidOfflineIsCheckedOnceTheNetworkIsBackAndTheWheelGoesOn)
{
    OfflineFamily family(*this);
    StartAtHome();
    const WheelPlayer player(App());
    const MissionLog missions;
    Open("Wheel_PebblePark");
    player.SpinToWord();
    player.Utter(WheelPlayer::Word());
    Net(false);
    Tap("BtnRecord");

    // The recording waits for the network; the child hears why, once, whether the loss or the check told first.
    family.TapNoticeAway();
    Wait(UNTIL_NOTICED * 2);
    EXPECT_FALSE(WheelPlayer::Recorder()->Result);
    EXPECT_TRUE(WheelPlayer::Recorder()->recProcessing->IsActiveSelf());
    Shot("waiting");
    EXPECT_EQ(family.Notices, 1);

    Net(true);
    EXPECT_GE(player.AwaitScore(), 21);
    Tap("BtnNext");
    for (int word = 1; word < 5; ++word)
    {
        player.WinWord();
        Tap("BtnNext");
    }
    Until("SummaryPopUp", 60);
    EXPECT_EQ(missions.Signals.back().rfind("completed", 0), 0u);
    EXPECT_EQ(family.Notices, 1);
}

}
}
