#pragma once

#include <span>
#include <string>

#include "host/core/random.h"
#include "server/cms/sticker_book_data.h"

namespace Moonpebble::inline Backend
{

/// Draws a rarity by the summed weights of its stickers, then one of those. Only stickers whose `Id` in decimal is not
/// among `owned` are drawn, unless the user owns them all. Null for a collection without stickers.
const CollectionElement* GetRandomSticker(const CollectionData& collection, const CollectionConfigData& settings,
                                          bool isGuest, std::span<const std::string> owned = {},
                                          RandomGenerator& random = Random::Shared());

}
