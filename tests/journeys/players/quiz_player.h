#pragma once

#include <set>

#include "games/quiz/practice_page.h"
#include "tests/journeys/game_journey.h"

namespace Moonpebble
{

class QuizPlayer : public CardPlayer<CardController>
{
public:
    /// The sample questions list the right answer first.
    static constexpr int RIGHT = 0, WRONG = 1;

    using CardPlayer::CardPlayer;

    void Touch(int answer) const { CardPlayer::Touch(Cards().at(answer)); }

    /// Until all cards have turned over and take a tap. Gives the question.
    std::string UntilAsked() const
    {
        Until([] { return !std::ranges::all_of(Cards(), IsFaceUp); });
        Until([] { return std::ranges::all_of(Cards(), IsFaceUp); });
        _app.Wait(0.2);
        return ViewOf(*FindActive("Question/Text").at(0)).Text;
    }

    /// 'q' is a quick right answer, 'l' a late one and 'w' a wrong one. Gives the questions.
    std::set<std::string> Play(std::string_view answers) const
    {
        std::set<std::string> questions;
        for (const char answer : answers)
        {
            questions.insert(UntilAsked());
            EXPECT_TRUE(Cards().back()->FrontMeshTextureImage->Texture);
            _app.Wait(answer == 'l' ? 5 : 0);
            Touch(answer == 'w' ? WRONG : RIGHT);
        }
        return questions;
    }

private:
    static bool IsFaceUp(const Card& card) { return !card->BackTexture->IsActiveSelf(); }
};

}
