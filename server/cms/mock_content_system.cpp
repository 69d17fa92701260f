/*
 * Fills a content system with an invented home page and a sticker book read from a JSON string,
 * then reports back after a random wait. Lookups go by exact type among those records.
 */
#include "server/cms/mock_content_system.h"

#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/type_name.h"
#include "host/json/json.h"
#include "server/cms/sticker_book_data.h"

namespace Moonpebble::inline Backend
{
namespace
{

constexpr int FEWEST_FRANCHISES = 3, MOST_FRANCHISES = 9;
constexpr float LONGEST_WAIT = 1;

std::shared_ptr<HomePageData> MakeUpHomePage()
{
    const auto page = std::make_shared<HomePageData>();
    // The count is drawn once, in the initialiser, so the loop's end does not shift while it runs.
    for (int i = 0, count = Random::Range(FEWEST_FRANCHISES, MOST_FRANCHISES + 1); i < count; ++i)
        page->SpritesForFranchises.push_back("test_franchise_sprite_" + std::to_string(i));
    page->BackgroundResourceId = "home_page_background";
    page->BackgroundMusic = "background_music_for_home_page";
    return page;
}

}

void MockContentSystem::Initialize(const std::string&, Callback<> callback)
{
    _data = {MakeUpHomePage()};
    // If the JSON cannot be read, the home page remains available and the callback is still
    // scheduled.
    if (auto collections = Json::Read<std::vector<CollectionData>>(StickerBookJson, Json::Mapping::Attributes))
        _data.push_back(
            std::make_shared<StickerBookDataContainer>(*std::move(collections), std::vector<CollectionConfigData>()));
    else
        Log::Error("[MockContentSystem] Cannot read the sticker book: " + collections.Error());
    WaitSeconds(Random::Range(0.0f, LONGEST_WAIT), std::move(callback));
}

std::shared_ptr<ContentDataBase> MockContentSystem::FindData(const std::type_info& type) const
{
    // The base has a virtual destructor, so typeid yields the record's real type; asking for
    // ContentDataBase itself finds nothing here.
    const auto found = std::ranges::find_if(_data, [&](const auto& record) { return typeid(*record) == type; });
    if (found != _data.end())
        return *found;
    Log::Warning("[MockContentSystem] Cannot find " + TypeName(type) + " on config");
    return nullptr;
}

}
