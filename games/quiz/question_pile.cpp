/*
 * Deals out the quiz's questions and converts the record of right answers between its list and its
 * dictionary. The constructor keeps the playable questions in _questions, which then stays whole,
 * while DrawRound takes from a shuffled pile of copies and has Refill top it up when less than a
 * round is left.
 */
#include "games/quiz/question_pile.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/log/qv_debug.h"
#include "host/core/random.h"

namespace Moonpebble::inline Pages
{
namespace
{

// Expects more than the maximum, as resize would otherwise pad the list with empty answers. With
// six answers and the right one at index 5, that one moves to index 0 and the first four stay.
void DropSurplusAnswers(QuestionItem& question)
{
    auto& answers = question.answersList;
    if (int& right = question.correctAnswerID; right >= MAX_NUMBER_OF_ANSWERS && right < std::ssize(answers))
    {
        std::swap(answers.front(), answers[right]);
        right = 0;
    }
    answers.resize(MAX_NUMBER_OF_ANSWERS);
}

}

QuestionPile::QuestionPile(std::vector<QuestionItem> questions)
{
    for (QuestionItem& question : questions)
    {
        const auto answers = std::ssize(question.answersList);
        if (answers < MIN_NUMBER_OF_ANSWERS || answers > MAX_NUMBER_OF_ANSWERS)
            QvDebug::LogError(
                fmt::format("Wrong number of cards, questionID={0}, answersNumber={1}", question.questionID, answers),
                "PracticePage.PlaceCardsDelayed");
        if (answers > MAX_NUMBER_OF_ANSWERS)
            DropSurplusAnswers(question);
        if (answers >= MIN_NUMBER_OF_ANSWERS)
            _questions.push_back(std::move(question));
    }
}

std::vector<QuestionItem> QuestionPile::DrawRound()
{
    if (std::ssize(_shuffledQuestionsList) < LEVELS_NUMBER)
        Refill();
    std::vector<QuestionItem> round;
    for (; std::ssize(round) < LEVELS_NUMBER && !_shuffledQuestionsList.empty(); _shuffledQuestionsList.pop_back())
        round.push_back(std::move(_shuffledQuestionsList.back()));
    return round;
}

// The leftovers go on top and are dealt first; their IDs are removed from the new pile so that a
// round does not get them twice. With ten questions, the second round takes the three leftovers
// and then four of the seven others.
void QuestionPile::Refill()
{
    const std::vector<QuestionItem> leftovers = std::exchange(_shuffledQuestionsList, _questions);
    std::erase_if(_shuffledQuestionsList, [&](const QuestionItem& question) {
        return std::ranges::count(leftovers, question.questionID, &QuestionItem::questionID) > 0;
    });
    Random::Shuffle(_shuffledQuestionsList);
    _shuffledQuestionsList.insert(_shuffledQuestionsList.end(), leftovers.rbegin(), leftovers.rend());
}

void ReadCorrectAnswers(QuestionsUserData& record, const std::vector<QuestionItem>& questions)
{
    auto& counts = record.questionsUserDataDictionary;
    for (const QuestionUserData& saved : record.questionsUserDataList)
    {
        int& count = counts.try_emplace(saved.ID, saved).first->second.correctAnswers;
        // When an ID occurs twice, the lower count wins: 3 and 5 give 3.
        count = std::min(count, saved.correctAnswers);
    }
    for (const QuestionItem& question : questions)
        counts.try_emplace(question.questionID, QuestionUserData{.ID = question.questionID});
}

void WriteCorrectAnswers(QuestionsUserData& record)
{
    record.questionsUserDataList.clear();
    for (const auto& [id, entry] : record.questionsUserDataDictionary)
        record.questionsUserDataList.push_back({id, entry.correctAnswers});
}

}
