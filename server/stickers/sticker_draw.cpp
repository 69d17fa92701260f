/*
 * Groups the stickers that can be drawn by rarity, picks a group by its summed chance and then one
 * sticker inside it. The result points into the caller's `collection`, which must outlive it.
 */
#include "server/stickers/sticker_draw.h"

#include <algorithm>

#include "framework/extensions/math_helper.h"

namespace Moonpebble::inline Backend
{
namespace
{

struct StickerGroupInfo
{
    std::string Rarity;
    std::vector<const CollectionElement*> Items;
    float TotalDropChance = 0;

    const CollectionElement* GetRandomItem(RandomGenerator& random) const
    {
        return Items.at(random.Range(0, static_cast<int>(Items.size())));
    }
};

}

const CollectionElement* GetRandomSticker(const CollectionData& collection, const CollectionConfigData& settings,
                                          bool isGuest, std::span<const std::string> owned, RandomGenerator& random)
{
    const auto isOwned = [&](const CollectionElement& sticker) {
        return std::ranges::find(owned, std::to_string(sticker.Id)) != owned.end();
    };
    // Also true for an empty collection, which then leaves no group and returns null.
    const bool ownsAll = std::ranges::all_of(collection.Stickers, isOwned);

    std::vector<StickerGroupInfo> groups;
    for (const CollectionElement& sticker : collection.Stickers)
    {
        if (!ownsAll && isOwned(sticker))
            continue;
        // The search result is replaced by what `insert` returns, since growing the vector
        // invalidates iterators. A group is made only together with its first sticker, so `Items`
        // is never empty.
        auto group = std::ranges::find(groups, sticker.Rarity, &StickerGroupInfo::Rarity);
        if (group == groups.end())
            group = groups.insert(group, {.Rarity = sticker.Rarity});
        group->Items.push_back(&sticker);
        group->TotalDropChance += CollectionElementUtil::GetDropChangePercent(sticker, settings, isGuest);
    }
    if (groups.empty())
        return nullptr;

    // Two stickers of 5 make their rarity weigh 10, against 30 for a group of three tens.
    std::vector<float> weights(groups.size());
    std::ranges::transform(groups, weights.begin(), &StickerGroupInfo::TotalDropChance);
    return groups[MathHelper::GetRandomItem(weights, random)].GetRandomItem(random);
}

}
