/*
 * Plays the quiz page and checks the score, marks, stars, saved answers and mission signals that
 * come of it. The tests start the app at home, open the page and mostly let the player answer from
 * a string of letters, one letter a question. Others spoil the content or the network first, or
 * pause, leave and show the page again, to see where the child ends up.
 */
#include <set>

#include "app/audio/audio_manager.h"
#include "app/ioc_container.h"
#include "app/pages/template_catalog.h"
#include "games/quiz/practice_page.h"
#include "tests/journeys/players/quiz_player.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::SizeIs;

constexpr char PAGE[] = "Quiz_PebblePark";
constexpr char EXIT_PAGE[] = "Franchise_PebblePark";
constexpr char QUESTIONS_FILE[] = "Questions_PebblePark.json";

using Player = QuizPlayer;

// Takes the last post alone, because a post carries running totals: after two rounds with 6 and 2
// right answers it sums to 8.
int CorrectAnswersIn(const std::vector<StandIn::Exchange>& saves)
{
    int sum = 0;
    for (const QuestionUserData& question : LastPosted<QuestionsUserData>(saves).questionsUserDataList)
        sum += question.correctAnswers;
    return sum;
}

/// For `EditContent`.
template <class Record>
auto Changing(std::function<void(Record&)> change)
{
    return [=](const std::string& text) {
        Record record = *Json::Read<Record>(text);
        change(record);
        return Json::Write(record);
    };
}

TEST_F(Journey, QuizTwoRoundsScoreQuickLateAndWrongAnswers)
{
    StartAtHome();
    const Player player(App());
    const MissionLog missions;
    Open(PAGE);
    Tap("BtnSkip");
    // Seven letters for seven questions: four quick answers at 150 and two late ones at 100 give
    // the 800 below, and the wrong one adds nothing.
    std::set<std::string> questions = player.Play("qlwqqlq");
    Until("SummaryPopUp");
    Wait(4);
    Shot("summary");
    EXPECT_TRUE(ShowsText("800"));
    EXPECT_THAT(FindActive("Levels/Mark"), SizeIs(7));
    EXPECT_EQ(CorrectAnswersIn(Requests("/questionsuserdata")), 6);

    player.LeaveSummary("BtnContinue");
    Wait(1);
    EXPECT_THAT(FindActive("Progress/ProgressBar"), SizeIs(1));
    EXPECT_FALSE(IsShown("Levels/Mark"));
    EXPECT_FALSE(IsShown("FullStar"));
    // Two late answers at 100 make the 200 below. Merging the two sets of seven reaches 14 only if
    // no question came twice.
    questions.merge(player.Play("wwlwwlw"));
    EXPECT_THAT(questions, SizeIs(14));
    Until("SummaryPopUp");
    Wait(4);
    EXPECT_TRUE(ShowsText("200"));
    EXPECT_EQ(CorrectAnswersIn(Requests("/questionsuserdata")), 8);
    EXPECT_EQ(LastPosted<UserProgressData>(Requests("/stars")).userProgress, 4);

    player.LeaveSummary("BtnExit");
    UntilPage(EXIT_PAGE);
    EXPECT_THAT(missions.Signals, ElementsAre("started", "completed 3", "started", "completed 1"));
}

TEST_F(Journey, QuizTheIntroPlaysToItsEndWithoutMusicAndAQuestionIsRepeatedUntilAnswered)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    Wait(2);
    Shot("intro");
    const auto audio = AudioManager::Instance();
    EXPECT_FALSE(audio->BackgroundSource->IsPlaying());
    EXPECT_FALSE(IsShown("BtnPause"));
    player.UntilAsked();
    EXPECT_FALSE(IsShown("Intro"));
    EXPECT_TRUE(audio->BackgroundSource->IsPlaying());

    const auto isSpeaking = [&] { return audio->VoiceSource->IsPlaying(); };
    Until(std::not_fn(isSpeaking));
    // With the first reading over, the voice must stay silent for 5 s and then start within
    // another 3.5 s, so the repeat falls between 5 and 8.5 s after the end.
    EXPECT_FALSE(App().Until(isSpeaking, 5));
    Until(isSpeaking, 3.5);
}

TEST_F(Journey, QuizAnIntroThatCannotBePlayedCountsAsEnded)
{
    StartAtHome();
    for (const auto effect : {StandIn::Fault::Kind::Status, StandIn::Fault::Kind::Garbage})
    {
        Fail("quiz_intro", effect);
        Open(PAGE);
        // The intro is not skipped here, so a question within 1 s shows that the failed intro was
        // taken as finished.
        Until("Question", 1);
        Open(HOME_PAGE_ID);
        Recover();
    }
}

TEST_F(Journey, QuizTapsDuringAnimationsCountForNothing)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    Tap("BtnSkip");
    Until("Question");
    // Still before the cards have turned over: a tap that counted would leave a mark.
    Wait(1.1);
    Shot("backs");
    player.Touch(Player::WRONG);
    EXPECT_FALSE(IsShown("Levels/Mark"));

    player.UntilAsked();
    Shot("asked");
    // The first tap answers the question; the two after it must change nothing, which one mark and
    // 150 points confirm.
    for (const int answer : {Player::RIGHT, Player::RIGHT, Player::WRONG})
        player.Touch(answer);
    Wait(1.3);
    Shot("right");
    EXPECT_TRUE(player.Cards()[Player::RIGHT]->AfterImageObjectImage->IsActiveAndEnabled());
    EXPECT_THAT(FindActive("Levels/Mark"), SizeIs(1));
    EXPECT_EQ(TextOf("ScorePlate/Score"), "150");

    Screen::Resize({2048, 1536});
    player.Play("qw");
    Wait(1.3);
    Shot("wrong");
    EXPECT_EQ(TextOf("ScorePlate/Score"), "300");
    EXPECT_THAT(FindActive("FullStar"), SizeIs(1));
}

TEST_F(Journey, QuizEachQuestionHasItsOwnBonusWindow)
{
    EditContent("Quiz_PebblePark.json", Changing<PracticePageData>([](auto& data) { data.points.bonusTime = 10; }));
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    Tap("BtnSkip");
    // The late answer comes 5 s after its cards have turned, inside a window of 10 s, so it earns
    // 150 like the quick one: 300 in all.
    player.Play("ql");
    Wait(1);
    EXPECT_EQ(TextOf("ScorePlate/Score"), "300");
}

TEST_F(Journey, QuizPauseRestartsWithNewQuestionsAndExits)
{
    StartAtHome();
    const Player player(App());
    const MissionLog missions;
    Open(PAGE);
    Tap("BtnSkip");
    std::set<std::string> questions = player.Play("qq");
    Tap("BtnPause");
    Tap("PauseMenu/Board/BtnRestart");
    Wait(1);
    // A restart clears the score, stars and marks on screen, but the two answers given before it
    // stay saved; the third is added to them further down.
    EXPECT_EQ(CorrectAnswersIn(Requests("/questionsuserdata")), 2);
    EXPECT_EQ(TextOf("ScorePlate/Score"), "0");
    EXPECT_FALSE(IsShown("FullStar"));
    EXPECT_FALSE(IsShown("Levels/Mark"));

    questions.merge(player.Play("q"));
    EXPECT_THAT(questions, SizeIs(3));
    Tap("BtnPause");
    Tap("PauseMenu/Board/BtnExit");
    UntilPage(EXIT_PAGE);
    EXPECT_EQ(CorrectAnswersIn(Requests("/questionsuserdata")), 3);
    EXPECT_THAT(missions.Signals, ElementsAre("started", "Replay", "started", "Exit"));
}

TEST_F(Journey, QuizAPreloadedRoundIsPlayedAndTheNextGetsANewBarIfTheOldIsGone)
{
    StartAtHome();
    const Player player(App());
    IocContainer::Instance()->TemplateCatalog.As<TemplateCatalog>()->_practiceGamePage = [](Builder root) {
        const auto page = BuildPracticePage(root);
        page->useLazyCardTextureLoading = false;
        return page;
    };
    Open(PAGE);
    Tap("BtnSkip");
    player.Play("qqqqqqw");
    Until("SummaryPopUp");
    // Destroyed while the summary is up, so the next round has to get a new bar; the single mark
    // after one answer shows that it did.
    Find("ProgressBar")->Destroy();
    player.LeaveSummary("BtnContinue");
    player.Play("q");
    EXPECT_THAT(FindActive("Levels/Mark"), SizeIs(1));
    EXPECT_THAT(FindActive("Cards/Card"), SizeIs(28));
}

TEST_F(Journey, QuizNoSummaryFollowsTheChildOutOfTheGame)
{
    // The exit page's content never arrives, so the quiz stays on screen after the exit is tapped,
    // long enough for a late summary to show itself.
    Fail(std::string(EXIT_PAGE) + ".json", StandIn::Fault::Kind::Hang);
    StartAtHome();
    const Player player(App());
    const MissionLog missions;
    Open(PAGE);
    Tap("BtnSkip");
    player.Play("qqqqqqq");
    Tap("BtnPause");
    Tap("PauseMenu/Board/BtnExit");
    Wait(5);
    ASSERT_TRUE(IsShown(PAGE));
    EXPECT_FALSE(IsShown("SummaryPopUp"));
    EXPECT_THAT(missions.Signals, ElementsAre("started", "Exit"));
}

TEST_F(Journey, QuizShownAgainAsksTheSameQuestionAgain)
{
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    Tap("BtnSkip");
    player.Play("q");
    // Asked but left unanswered, so the page has a question to come back to. The first answer's
    // 150 is kept, and the second makes 300.
    const std::string question = player.UntilAsked();
    const auto page = Find(PAGE)->GetComponent<Page>();
    page->ShowPage(false);
    page->ShowPage(true);
    Wait(0.5);
    EXPECT_THAT(player.Play("q"), ElementsAre(question));
    Wait(1);
    EXPECT_EQ(TextOf("ScorePlate/Score"), "300");
}

TEST_F(Journey, QuizSixQuestionsOrAnotherRoundLengthLeadBack)
{
    EditContent(QUESTIONS_FILE, Changing<QuestionsData>([](auto& data) { data.questionsList.resize(6); }));
    // Seven, of which one cannot be asked.
    EditContent("Questions_Tavelune.json", Changing<QuestionsData>([](auto& data) {
                    // The fourth question keeps a single answer and drops out, leaving 6 for a
                    // round of 7.
                    data.questionsList.resize(7);
                    data.questionsList[3].answersList.resize(1);
                }));
    EditContent("Quiz_Quillmoor.json", "levelsNumber", "other");
    StartAtHome();
    for (const auto& [page, reason] : {std::pair{PAGE, "Questions number is smaller than levels number"},
                                       {"Quiz_Tavelune", "Questions number is smaller than levels number"},
                                       {"Quiz_Quillmoor", "LevelsNumber isn't as defined in the application"}})
    {
        // Counts matching lines instead of looking for one, because the first two pages log the
        // same reason and the second would be satisfied by the first one's line.
        const auto times = [&] {
            return std::ranges::count_if(
                Logged.Lines(), [&](const std::string& line) { return line.find(reason) != std::string::npos; });
        };
        const auto before = times();
        AppManager::Instance()->GoToPage(page);
        Until([&] { return times() > before; });
        UntilPage(HOME_PAGE_ID);
    }
}

TEST_F(Journey, QuizAQuestionWithoutARightAnswerLeadsBack)
{
    EditContent(QUESTIONS_FILE, Changing<QuestionsData>([](auto& data) {
                    // Changed in all the questions, so that it does not matter which one is asked
                    // first.
                    for (QuestionItem& question : data.questionsList)
                        question.correctAnswerID = 4;
                }));
    StartAtHome();
    const Player player(App());
    Open(PAGE);
    Tap("BtnSkip");
    player.Play("w");
    UntilPage(HOME_PAGE_ID);
    EXPECT_TRUE(Logged.Contains("CurrentCorrectAnswerID isn't correct"));
}

}
}
