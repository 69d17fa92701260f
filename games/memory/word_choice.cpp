/*
 * Picks the words for a memory round and keeps the player's record of them. ChooseWordBatch goes
 * through the categories in ascending order, starting after the last one seen, and ranks each
 * category's words by the rates in the record's dictionary. ReadRates fills that dictionary from
 * the stored list, so it belongs before the choice, and WriteRates belongs before saving.
 */
#include "games/memory/word_choice.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "games/memory/memory_levels.h"
#include "host/core/log.h"
#include "host/core/random.h"

namespace Moonpebble::inline Pages
{
namespace
{

using Vocab = VocabsData::Vocab;

// Wraps round at the end: with categories 2, 5 and 9, 5 leads to 9 and 9 to 2, while 6, which is
// not among them, leads to 9. The set must not be empty; the caller's loop does not run when it
// is.
int GetNextCategory(const std::set<int>& categories, int lastSeenCategory)
{
    const auto next = categories.upper_bound(lastSeenCategory);
    return next == categories.end() ? *categories.begin() : *next;
}

/// Least seen first, then most failed, then least known.
std::vector<Vocab> Candidates(const VocabsData& vocabs, const VocabsUserData& record, int category)
{
    std::vector<Vocab> words;
    std::ranges::copy_if(vocabs.vocabsList, std::back_inserter(words),
                         [&](const Vocab& word) { return std::ranges::count(word.category, category) > 0; });
    // Shuffled before a stable sort, so that words with equal rates come in random order.
    Random::Shuffle(words);
    std::ranges::stable_sort(words, {}, [&](const Vocab& word) {
        const auto found = record.vocabsUserDataDictionary.find(word.ID);
        const Rates rates = found == record.vocabsUserDataDictionary.end() ? Rates{} : found->second;
        // Negated to put the highest failure count first; the wider type lets any int be negated
        // without overflow.
        return std::tuple(rates.expose, -std::int64_t{rates.failure}, rates.knowledge);
    });
    return words;
}

}

std::optional<WordBatch> ChooseWordBatch(const VocabsData& vocabs, VocabsUserData& record, int level)
{
    std::set<int> categories;
    for (const Vocab& word : vocabs.vocabsList)
        categories.insert(word.category.begin(), word.category.end());

    // One lap tries each category once and ends on the one it started from, then the level drops.
    // Level 4 needs 9 words (3 by 6 cards), level 3 needs 6 and level 0 needs 2. A level below 0
    // gives none at once, and one past the table makes `at` throw.
    for (; level >= 0; --level)
        for (std::size_t tried = 0; tried < categories.size(); ++tried)
        {
            record.lastSeenCategory = GetNextCategory(categories, record.lastSeenCategory);
            std::vector<Vocab> words = Candidates(vocabs, record, record.lastSeenCategory);
            if (const int pairs = MEMORY_LEVELS.at(level).Pairs(); std::ssize(words) >= pairs)
            {
                words.resize(pairs);
                // Words that already have rates keep them.
                for (const Vocab& word : words)
                    record.vocabsUserDataDictionary.try_emplace(word.ID);
                return WordBatch{level, std::move(words)};
            }
            Log::Warning(
                fmt::format("nextCategoryVocabsSorted in vocabsUserData.lastSeenCategory {0} is too small({1}) "
                            "for level {2}, skipping",
                            record.lastSeenCategory, words.size(), level));
        }
    return std::nullopt;
}

// The reference points into the record's vector, so it must not be kept past a call that adds
// another item. Template 12 with franchise 3 is looked up as "12_3"; an item whose templateID is 0
// can match by that name only.
int& LastPlayedLevel(VocabsUserData& record, int templateID, int franchiseID)
{
    const std::string gameID = fmt::format("{0}_{1}", templateID, franchiseID);
    // Older records name a game by its template alone.
    const auto found = std::ranges::find_if(record.lastPlayedLevel, [&](const LastPlayedLevelItem& item) {
        return (item.templateID != 0 && item.templateID == templateID) || item.gameID == gameID;
    });
    if (found != record.lastPlayedLevel.end())
        return found->level;
    return record.lastPlayedLevel.emplace_back(LastPlayedLevelItem{.gameID = gameID}).level;
}

void ReadRates(VocabsUserData& record)
{
    record.vocabsUserDataDictionary.clear();
    // If an ID occurs twice in the list, the first entry wins.
    for (const VocabUserData& word : record.vocabsUserDataList)
        record.vocabsUserDataDictionary.try_emplace(word.ID, word.rates);
}

void WriteRates(VocabsUserData& record)
{
    record.vocabsUserDataList.clear();
    for (const auto& [id, rates] : record.vocabsUserDataDictionary)
        record.vocabsUserDataList.push_back({id, rates});
}

}
