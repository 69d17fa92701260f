#include "server/stickers/sticker_draw.h"

#include <algorithm>

#include "framework/extensions/math_helper.h"
#include "host/core/random.h"

namespace Moonpebble::inline Backend
{
namespace
{

struct StickerGroupInfo
{
    std::string Rarity;
    std::vector<const CollectionElement*> Items;
    float TotalDropChance = 0;

    const CollectionElement* GetRandomItem() const { return Random::Pick(Items); }
};

}

const CollectionElement* GetRandomSticker(const CollectionData& collection, const CollectionConfigData& settings,
                                          bool isGuest)
{
    std::vector<StickerGroupInfo> groups;
    for (const CollectionElement& sticker : collection.Stickers)
    {
        auto group = std::ranges::find(groups, sticker.Rarity, &StickerGroupInfo::Rarity);
        if (group == groups.end())
            group = groups.insert(group, {.Rarity = sticker.Rarity});
        group->Items.push_back(&sticker);
        group->TotalDropChance += CollectionElementUtil::GetDropChangePercent(sticker, settings, isGuest);
    }
    if (groups.empty())
        return nullptr;

    std::vector<float> weights(groups.size());
    std::ranges::transform(groups, weights.begin(), &StickerGroupInfo::TotalDropChance);
    return groups[MathHelper::GetRandomItem(weights)].GetRandomItem();
}

}
