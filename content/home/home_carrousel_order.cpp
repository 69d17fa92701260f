/*
 * Remembers the last six page ids chosen, oldest first. Initialize loads them from one stored
 * string and Dispose writes them back, so choices made in between live in memory until then.
 */
#include "content/home/home_carrousel_order.h"

#include "host/core/services.h"
#include "host/files/stored_settings.h"
#include "host/text/strings.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr std::size_t MAX_HOLD_ITEMS = 6;
constexpr char SEPARATOR[] = "/";
constexpr char COLLECTION_KEY[] = "franchise_collection_key";

}

void HomeCarrouselOrder::Initialize()
{
    homeFranchiseCollection.clear();
    if (const std::string stored = Service<StoredSettings>().GetString(COLLECTION_KEY); !stored.empty())
        std::ranges::move(Strings::Split(stored, *SEPARATOR), std::back_inserter(homeFranchiseCollection));
}

void HomeCarrouselOrder::Dispose()
{
    // The list is emptied as it is saved, so a second Dispose writes nothing. An empty list leaves
    // the stored string as it was.
    if (const auto ids = std::exchange(homeFranchiseCollection, {}); !ids.empty())
        Service<StoredSettings>().SetString(COLLECTION_KEY, Strings::Join({ids.begin(), ids.end()}, SEPARATOR));
}

void HomeCarrouselOrder::Chosen(std::string targetPageId)
{
    // A known id moves to the end and pushes nothing out: from a b c d e f, choosing c gives a b d
    // e f c, while choosing g drops a.
    const bool isNew = std::erase(homeFranchiseCollection, targetPageId) == 0;
    if (isNew && homeFranchiseCollection.size() >= MAX_HOLD_ITEMS)
        homeFranchiseCollection.pop_front();
    homeFranchiseCollection.push_back(std::move(targetPageId));
}

void HomeCarrouselInstaller(Container& container)
{
    container.BindSingle<HomeCarrouselOrder, IHomeCarrouselPosition, IFranchiseOpened>();
}

}
