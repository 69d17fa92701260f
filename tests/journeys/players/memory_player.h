/*
 * Plays the memory game by touching cards as soon as their buttons can be used, pairing them by
 * their order in the list. A round is played once the cards are dealt, and ends at the summary.
 */
#pragma once

#include "games/memory/memory_game.h"
#include "tests/journeys/game_journey.h"

namespace Moonpebble
{

/// Sees through the backs of the cards: by id, each is next to its pair.
class MemoryPlayer : public CardPlayer<MemoryGameCardController>
{
public:
    using CardPlayer::CardPlayer;

    static std::vector<std::string> Words()
    {
        std::vector<std::string> words;
        for (const Card& card : Cards())
            words.push_back(card->WordText->Value());
        return words;
    }

    void UntilDealt() const
    {
        Until([] { return !Cards().empty() && IsReady(Cards().back()) && ReachablePoint("BtnPause"); });
    }

    void Turn(const Card& card) const
    {
        Until([&] { return IsReady(card); });
        Touch(card);
    }

    void PlayRound(int misses = 0) const
    {
        const std::vector<Card> cards = Cards();
        for (int miss = 0; miss < misses; ++miss)
        {
            Turn(cards.at(0));
            // Cards 0 and 2 belong to different pairs (0 with 1, 2 with 3), so this is a miss; the
            // next turn waits until its card can be used again.
            Turn(cards.at(2));
        }
        for (const Card& card : cards)
            Turn(card);
        Until([] { return !FindActive("SummaryPopUp").empty(); });
    }

private:
    static bool IsReady(const Card& card) { return card->GetComponent<Button>()->CanBeUsed(); }
};

}
