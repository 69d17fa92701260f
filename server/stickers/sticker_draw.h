#pragma once

#include "server/cms/sticker_book_data.h"

namespace Moonpebble::inline Backend
{

/// Draws a rarity by the summed weights of its stickers, then one of those. Null for a collection without stickers.
const CollectionElement* GetRandomSticker(const CollectionData& collection, const CollectionConfigData& settings,
                                          bool isGuest);

}
