/*
 * Loads saved practice weights into the weighed dictionary it extends, and writes them back as two
 * parallel lists in which a key and its weight share an index.
 */
#include "games/wheel/sorted_vocabulary.h"

namespace Moonpebble::inline Pages
{

SortedVocabulary::SortedVocabulary(const std::vector<VocabsData::Vocab>& words, const DictionaryData& saved)
{
    Weights weights;
    for (std::size_t i = 0; i < std::min(saved.keys.size(), saved.values.size()); ++i)
        weights.emplace_back(saved.keys[i], saved.values[i]);
    Create(words, weights);
}

DictionaryData SortedVocabulary::ToSave() const
{
    DictionaryData saved;
    for (const auto& [key, weight] : GetResults())
    {
        saved.keys.push_back(key);
        saved.values.push_back(weight);
    }
    return saved;
}

// The ID identifies a word between sessions; a word without one yields no key.
std::optional<std::string> SortedVocabulary::GetKey(const VocabsData::Vocab& word) const
{
    return word.ID.empty() ? std::nullopt : std::optional(word.ID);
}

}
