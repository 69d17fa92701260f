/*
 * Maps the sticker book's JSON onto its records, puts both levels of lists in order once, when the
 * container is built, and weighs a sticker for a draw. StrapiContentSystem reads the server's
 * replies and its own stored copies into these records, so a key changed in the mappings has to
 * suit both.
 */
#include "server/cms/sticker_book_data.h"

#include <algorithm>

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(CollectionElement, (Id, "id"), (Name, "name"), (SilhouetteImage, "silhouetteImage"),
            (StickerCollection, "sticker_collection"), (Rarity, "rarity"), (StickerImage, "stickerImage"),
            (StringId, "stringId"), (SortOrderNumber, "orderNo"))
JSON_RECORD(CollectionData, (Id, "id"), (Name, "name"), (Gender, "gender"), (Type, "type"),
            (BackgroundPixelImage, "backgroundPixelImage"), (Stickers, "stickers"), (StringId, "stringId"),
            (SortOrderNumber, "orderNo"))
JSON_RECORD(RaritiesConfigData, id, percentage, type)
JSON_RECORD(VideoConfigsData, (Id, "id"), (MinPercentage, "minPercentage"), (MaxPercentage, "maxPercentage"),
            (Stars, "stars"))
JSON_RECORD(CollectionConfigData, (Id, "id"), (CommonStickerBackgroundImage, "commonStickerBackgroundImage"),
            (RareStickerBackgroundImage, "rareStickerBackgroundImage"),
            (LegendaryStickerBackgroundImage, "legendaryStickerBackgroundImage"),
            (CollectionsBackgroundImage, "collectionsBackgroundImage"), (Version, "version"),
            (StarsPerSticker, "starsPerSticker"), (StarsForJuiceBar, "starsForJuiceBar"), (Rarities, "rarities"),
            (RaritiesGuest, "guest_rarities"), (VideoActivityProgress, "video_activity_progresses"))

StickerBookDataContainer::StickerBookDataContainer(std::vector<CollectionData> collections,
                                                   std::vector<CollectionConfigData> settings)
    : Collections(std::move(collections)), Config(std::move(settings))
{
    // Stable, so that equal order numbers keep the order in which they came: 2, 1, 2 becomes 1 and
    // then the two 2s as they stood.
    std::ranges::stable_sort(Collections, {}, &CollectionData::SortOrderNumber);
    for (CollectionData& collection : Collections)
        std::ranges::stable_sort(collection.Stickers, {}, &CollectionElement::SortOrderNumber);
}

float CollectionElementUtil::GetDropChangePercent(const CollectionElement& element,
                                                  const CollectionConfigData& settings, bool isGuest)
{
    const auto& rarities = isGuest ? settings.RaritiesGuest : settings.Rarities;
    // Matched by `type`, not by `id`, and the first entry wins if a type is listed twice. The
    // figure is not shared out within a rarity: with an entry of 20, two stickers of that type
    // weigh 20 each.
    const auto found = std::ranges::find(rarities, element.Rarity, &RaritiesConfigData::type);
    return found == rarities.end() ? 0 : found->percentage;
}

}
