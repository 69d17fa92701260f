#pragma once

#include <optional>
#include <vector>

#include "games/common/game_records.h"
#include "server/progress/game_progress_records.h"

namespace Moonpebble::inline Pages
{

struct WordBatch
{
    int Level = 0;
    /// One for each pair of that level.
    std::vector<VocabsData::Vocab> Words;
};

/// The least seen words of the next category that has enough for the level; where none has, for the highest level that
/// one can fill. It moves the record's `lastSeenCategory` on, and gives the words an entry in its dictionary.
std::optional<WordBatch> ChooseWordBatch(const VocabsData& vocabs, VocabsUserData& record, int level);

/// The record's level of one game, added when it has none.
int& LastPlayedLevel(VocabsUserData& record, int templateID, int franchiseID);

/// From the record's list to its dictionary, in which the game counts, and back.
void ReadRates(VocabsUserData& record);
void WriteRates(VocabsUserData& record);

}
