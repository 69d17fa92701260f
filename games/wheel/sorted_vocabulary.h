#pragma once

#include "games/common/game_records.h"
#include "games/wheel/weighed_dictionary.h"
#include "server/progress/game_progress_records.h"

namespace Moonpebble::inline Pages
{

/// Words, the least practised first.
class SortedVocabulary final : public WeighedDictionary<std::string, VocabsData::Vocab>
{
public:
    SortedVocabulary() = default;
    /// A saved key without a weight is ignored.
    explicit SortedVocabulary(const std::vector<VocabsData::Vocab>& words, const DictionaryData& saved = {});

    DictionaryData ToSave() const;

protected:
    std::optional<std::string> GetKey(const VocabsData::Vocab& word) const override;
};

}
