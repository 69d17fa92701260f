#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Moonpebble::inline Pages
{

/// Items kept in the order of their weights, lightest first.
template <class TKey, class TValue>
class WeighedDictionary
{
public:
    using Weights = std::vector<std::pair<TKey, int>>;

    virtual ~WeighedDictionary() = default;

    /// A repeated key counts once, and a weight for an unknown key is dropped. Equal weights keep the list's order.
    void Create(const std::vector<TValue>& values, const Weights& order = {})
    {
        _table.clear();
        for (const TValue& value : values)
            if (const auto key = GetKey(value); !key || !IndexOf(*key))
                _table.push_back({value, key, Length()});
        for (const auto& [key, weight] : order)
            if (const auto index = IndexOf(key))
                _table[*index].Weight = std::max(weight, 0);
        Sort();
    }

    void Sort() { std::ranges::stable_sort(_table, {}, &Table::Weight); }

    int Length() const { return static_cast<int>(_table.size()); }
    const TValue& operator[](int index) const { return _table.at(index).Value; }

    /// Null when no item has that key.
    const TValue* Item(const TKey& key) const
    {
        const auto index = IndexOf(key);
        return index ? &_table[*index].Value : nullptr;
    }

    /// The item changes places with the last one of its old weight; no other moves.
    void IncrementWeight(int index)
    {
        const int weight = _table.at(index).Weight;
        const auto last = std::prev(std::ranges::upper_bound(_table, weight, {}, &Table::Weight));
        std::iter_swap(_table.begin() + index, last);
        if (weight < std::numeric_limits<int>::max())
            ++last->Weight;
    }

    void IncrementWeight(const TKey& key)
    {
        if (const auto index = IndexOf(key))
            IncrementWeight(*index);
    }

    /// The weights above 0 of the items that have a key, in the order of the list.
    Weights GetResults() const
    {
        std::vector<const Table*> listed(_table.size());
        for (const Table& slot : _table)
            listed[slot.PlaceInList] = &slot;

        Weights results;
        for (const Table* slot : listed)
            if (slot->Key && slot->Weight > 0)
                results.emplace_back(*slot->Key, slot->Weight);
        return results;
    }

protected:
    virtual std::optional<TKey> GetKey(const TValue& value) const = 0;

private:
    struct Table
    {
        TValue Value;
        std::optional<TKey> Key;
        int PlaceInList = 0;
        int Weight = 0;
    };

    std::optional<int> IndexOf(const TKey& key) const
    {
        const auto found = std::ranges::find_if(_table, [&](const Table& slot) { return slot.Key == key; });
        return found == _table.end() ? std::nullopt : std::optional<int>(found - _table.begin());
    }

    std::vector<Table> _table;
};

}
