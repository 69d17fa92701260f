/*
 * Checks the memory game's scoring, picture scaling and choice of words. The word tests share one
 * fixture: Add fills the vocabulary, and each choice reads and updates the user's record, so the
 * order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "games/memory/memory_levels.h"
#include "games/memory/word_choice.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;

// Five levels with the same thresholds; BuildLevelsInfo gives nothing for a list of four.
LevelsInfo Levels()
{
    return *BuildLevelsInfo(std::vector<MemoryGameData::Threshold>(5, {.down = 20, .up = 40}));
}

TEST(MemoryLevels, TheBonusShrinksWithEveryAttemptToNothing)
{
    for (auto [attempts, bonus] : {std::pair{2, 20}, {3, 5}, {6, 0}})
        EXPECT_EQ(Levels()[0].CalculateBonusScore(10, attempts), bonus) << attempts << " attempts";
}

TEST(MemoryLevels, StarsAndLevelFollowTheSameBands)
{
    struct Case
    {
        int Level, Score, Stars, Step;
    };
    // Up to and including 20 is one star and a step down, 40 and above three stars and a step up,
    // and anything between is two stars and no step. The first level cannot step down nor the last
    // one up, so there the score falls back to two stars.
    for (const Case& each : {Case{2, 0, 0, -1},
                             {2, 20, 1, -1},
                             {2, 21, 2, 0},
                             {2, 39, 2, 0},
                             {2, 40, 3, 1},
                             {0, 1, 2, 0},
                             {4, 9000, 2, 0},
                             {4, 20, 1, -1}})
    {
        const LevelInfo level = Levels()[each.Level];
        EXPECT_EQ(level.GetNumberOfStarsFromScore(each.Score), each.Stars) << each.Level << ": " << each.Score;
        EXPECT_EQ(level.StepFor(each.Score), each.Step) << each.Level << ": " << each.Score;
    }
    EXPECT_FALSE(BuildLevelsInfo(std::vector<MemoryGameData::Threshold>(4)));
}

TEST(MemoryLevels, APictureIsScaledByItsWidthOrElseByItsHeight)
{
    // The sides come out at 524 and 310. As a width of 500 is left alone, the 400 square must have
    // been shrunk for its height.
    EXPECT_FLOAT_EQ(CardImageScale({1048, 1048}), 0.5f);
    EXPECT_FLOAT_EQ(CardImageScale({400, 400}), 0.775f);
    EXPECT_FLOAT_EQ(CardImageScale({500, 300}), 1);
}

class WordChoice : public HostTest
{
protected:
    /// One word for each letter.
    void Add(std::string_view words, std::vector<int> categories)
    {
        for (const char word : words)
            Vocabs.vocabsList.push_back({.ID = {word}, .category = categories});
    }

    // Joins the ids of the chosen words in their order. It throws when no batch can be made, so
    // tests of that case call ChooseWordBatch themselves.
    std::string Choose(int level)
    {
        std::string words;
        const auto batch = ChooseWordBatch(Vocabs, Record, level);
        for (const VocabsData::Vocab& word : batch.value().Words)
            words += word.ID;
        return words;
    }

    VocabsData Vocabs;
    VocabsUserData Record;
};

TEST_F(WordChoice, CategoriesTakeTurnsAndOneThatIsTooSmallIsSkipped)
{
    Add("ab", {5, 1});
    Add("c", {3});
    Add("de", {2});
    std::vector<int> used;
    for (int round = 0; round < 4; ++round)
    {
        Choose(0);
        used.push_back(Record.lastSeenCategory);
    }
    // Categories go in rising order and start over after the last: 1, 2, then 3 is passed over
    // because it has a single word, then 5, then 1 again.
    EXPECT_THAT(used, ElementsAre(1, 2, 5, 1));
    EXPECT_TRUE(Logged.Contains("lastSeenCategory 3 is too small(1) for level 0, skipping"));
}

TEST_F(WordChoice, TheLeastSeenComeFirstThenTheMostFailedThenTheLeastKnown)
{
    Add("abcde", {1});
    Record.vocabsUserDataList = {{"a", {.expose = 2}},
                                 {"b", {.expose = 1, .knowledge = 2}},
                                 {"c", {.expose = 1, .knowledge = 1}},
                                 {"d", {.expose = 1, .knowledge = 9, .failure = 1}},
                                 {"a", {.expose = 0}}};
    ReadRates(Record);
    // Level 2 takes four of the five words. "e" has no record and so counts as never seen; "d" has
    // failed once; "c" is less known than "b". "a" is left out because its first record, with 2,
    // beats the later one with 0.
    EXPECT_EQ(Choose(2), "edcb");

    WriteRates(Record);
    EXPECT_EQ(Record.vocabsUserDataList.size(), 5);
    EXPECT_EQ(Record.vocabsUserDataList.front().rates.expose, 2);
}

TEST_F(WordChoice, TiesFallDifferentlyEachTime)
{
    Add("abcdefghi", {1});
    EXPECT_NE(Choose(4), Choose(4));
}

TEST_F(WordChoice, TheLevelDropsToWhatACategoryCanFill)
{
    // A word without a category cannot be chosen, and one word alone is too few even for the
    // lowest level. Five words then fill level 2, which needs four, but not level 3.
    Add("z", {});
    EXPECT_FALSE(ChooseWordBatch(Vocabs, Record, 4));
    Add("a", {1});
    EXPECT_FALSE(ChooseWordBatch(Vocabs, Record, 4));
    Add("bcdef", {2});
    EXPECT_EQ(ChooseWordBatch(Vocabs, Record, 4).value().Level, 2);
}

TEST_F(WordChoice, AGameFindsItsLevelByItsIdOrByAnOlderItemOfItsTemplate)
{
    Record.lastPlayedLevel = {{0, "702_3", 1}, {701, "", 2}, {0, "701_3", 3}};
    EXPECT_EQ(LastPlayedLevel(Record, 702, 3), 1);
    // The entry for template 701 comes earlier in the list, so it wins over the exact "701_3"
    // behind it.
    EXPECT_EQ(LastPlayedLevel(Record, 701, 3), 2);
    EXPECT_EQ(LastPlayedLevel(Record, 702, 4), 0);
    // A game that is not found gets level 0 and a new entry at the end of the record.
    EXPECT_EQ(Record.lastPlayedLevel.back().gameID, "702_4");
}

}
}
