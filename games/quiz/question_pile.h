#pragma once

#include <vector>

#include "games/quiz/quiz_records.h"
#include "server/progress/game_progress_records.h"

namespace Moonpebble::inline Pages
{

inline constexpr int LEVELS_NUMBER = 7;
inline constexpr int MIN_NUMBER_OF_ANSWERS = 2;
inline constexpr int MAX_NUMBER_OF_ANSWERS = 4;

/// Deals the questions in a random order, each once before any comes again.
class QuestionPile
{
public:
    QuestionPile() = default;
    /// Leaves out a question with too few answers, and cuts one with too many down to some that include the right
    /// one. Both are logged.
    explicit QuestionPile(std::vector<QuestionItem> questions);

    const std::vector<QuestionItem>& Questions() const { return _questions; }

    /// A round's questions; fewer only when there are not that many.
    std::vector<QuestionItem> DrawRound();

private:
    void Refill();

    std::vector<QuestionItem> _questions;
    /// The top is at the back.
    std::vector<QuestionItem> _shuffledQuestionsList;
};

/// From the record's list to its dictionary, in which the quiz counts, with an entry for each question; and back.
void ReadCorrectAnswers(QuestionsUserData& record, const std::vector<QuestionItem>& questions);
void WriteCorrectAnswers(QuestionsUserData& record);

}
