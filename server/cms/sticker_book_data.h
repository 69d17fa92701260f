#pragma once

#include <string>
#include <vector>

#include "server/cms/content_data_base.h"

namespace Moonpebble::inline Backend
{

struct CollectionElement
{
    int Id = 0;
    std::string Name;
    std::string SilhouetteImage;
    int StickerCollection = 0;
    std::string Rarity;
    std::string StickerImage;
    std::string StringId;
    int SortOrderNumber = 0;
};

struct CollectionData
{
    int Id = 0;
    std::string Name;
    std::string Gender;
    std::string Type;
    std::string BackgroundPixelImage;
    std::vector<CollectionElement> Stickers;
    std::string StringId;
    int SortOrderNumber = 0;
};

struct RaritiesConfigData
{
    std::string id;
    float percentage = 0;
    std::string type;
};

struct VideoConfigsData
{
    int Id = 0;
    int MinPercentage = 0;
    int MaxPercentage = 0;
    int Stars = 0;
};

struct CollectionConfigData
{
    std::string Id;
    std::string CommonStickerBackgroundImage;
    std::string RareStickerBackgroundImage;
    std::string LegendaryStickerBackgroundImage;
    std::string CollectionsBackgroundImage;
    std::string Version;
    int StarsPerSticker = 0;
    int StarsForJuiceBar = 0;
    std::vector<RaritiesConfigData> Rarities;
    std::vector<RaritiesConfigData> RaritiesGuest;
    std::vector<VideoConfigsData> VideoActivityProgress;
};

struct StickerBookDataContainer : ContentDataBase
{
    /// Sorts the collections, and the stickers of each.
    StickerBookDataContainer(std::vector<CollectionData> collections, std::vector<CollectionConfigData> settings);

    std::vector<CollectionData> Collections;
    /// Only the first element counts, and there may be none.
    std::vector<CollectionConfigData> Config;
    /// The index of the newest opened collection, which the sticker service keeps.
    int NumberCollection = 0;
};

namespace CollectionElementUtil
{
/// The weight of one sticker in a draw; 0 for a rarity that is not listed.
float GetDropChangePercent(const CollectionElement& element, const CollectionConfigData& settings, bool isGuest);
}

}
