/*
 * Checks how quiz questions are dealt out in rounds, trimmed to a playable number of answers, and
 * matched with the saved counts of correct answers.
 */
#include "games/quiz/question_pile.h"

#include <set>

#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using Questions = HostTest;

// Each answer's image is named after its original position, so an answer can still be recognised
// after the list was cut or reordered.
QuestionItem QuestionWith(int id, int answers, int right = 0)
{
    QuestionItem question{.questionID = id, .correctAnswerID = right};
    for (int answer = 0; answer < answers; ++answer)
        question.answersList.push_back({.image{.staticImage = std::to_string(answer)}});
    return question;
}

// A set drops duplicates, so its size also shows whether a round repeats a question.
std::set<int> IdsOf(std::span<const QuestionItem> questions)
{
    const auto ids = questions | std::views::transform(&QuestionItem::questionID);
    return {ids.begin(), ids.end()};
}

TEST_F(Questions, TheLeftoversOpenTheNextRoundAndNoneComesTwiceInOne)
{
    std::vector<QuestionItem> all;
    for (int id = 0; id < 10; ++id)
        all.push_back(QuestionWith(id, 2));
    QuestionPile pile(all);

    std::set<int> leftovers = IdsOf(all);
    for (const int id : IdsOf(pile.DrawRound()))
        leftovers.erase(id);
    // Ten questions make one round of seven and leave three, which must come first in the next
    // round.
    EXPECT_EQ(IdsOf(std::span<const QuestionItem>(pile.DrawRound()).first(3)), leftovers);
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(IdsOf(pile.DrawRound()).size(), 7);
}

TEST_F(Questions, TooFewAnswersAreSkippedAndTooManyKeepTheRightOne)
{
    const auto round = QuestionPile({QuestionWith(1, 1), QuestionWith(2, 6, 5)}).DrawRound();
    ASSERT_EQ(round.size(), 1);
    EXPECT_EQ(round[0].answersList.size(), 4);
    // The right answer's index must follow the answer: "5" was at position 5, which no longer
    // exists in a list of four.
    EXPECT_EQ(round[0].answersList.at(round[0].correctAnswerID).image.staticImage, "5");
    EXPECT_TRUE(Logged.Contains("Wrong number of cards, questionID=1, answersNumber=1"));
    EXPECT_TRUE(Logged.Contains("Wrong number of cards, questionID=2, answersNumber=6"));
}

TEST_F(Questions, SavedCountsAreKeptAndOfTwoForOneQuestionTheLower)
{
    QuestionsUserData record;
    // Question 1 keeps the lower of 3 and 2. Question 9 is not in the pile, yet its count
    // survives, and question 2 starts at 0.
    record.questionsUserDataList = {{9, 4}, {1, 3}, {1, 2}};
    ReadCorrectAnswers(record, {QuestionWith(1, 2), QuestionWith(2, 2)});
    WriteCorrectAnswers(record);

    std::map<int, int> saved;
    for (const auto& [id, count] : record.questionsUserDataList)
        saved.emplace(id, count);
    EXPECT_EQ(saved, (std::map<int, int>{{1, 2}, {2, 0}, {9, 4}}));
}

}
}
