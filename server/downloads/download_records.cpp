/*
 * Lists the fields by which the cache's records and the raw texture info are mapped to JSON.
 */
#include "host/json/mapping.h"
#include "server/downloads/download_cache.h"
#include "server/downloads/texture_helper.h"

namespace Moonpebble
{

JSON_RECORD(CachedItem, fileName, eTag)
JSON_RECORD(CachedItemsData, cachedItemsDataList)
JSON_RECORD(RawTextureInfo, Width, Height, Format)

}
