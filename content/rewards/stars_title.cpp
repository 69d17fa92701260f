/*
 * Picks a random title for a number of stars, from the configuration or else from the built-in
 * list.
 */
#include "content/rewards/stars_title.h"

#include <array>

#include "app/log/qv_debug.h"
#include "host/core/random.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr std::array BUILT_IN_TITLES{"Você é demais!", "Fantástico!", "Você é incrível! "};

}

std::string GetStarsTitle(const PopupsDataContainer* configuration, int numberOfStars)
{
    QvDebug::LogWarning("Need adding to CMS stars titles for summary popUp");
    if (configuration)
    {
        const auto& entries = configuration->SummaryPopupConfigs.TitleByStars;
        // The star count is the index itself: four entries serve 0 to 3 stars, while a negative
        // count, 4, or an entry without titles falls through to the built-in ones.
        if (numberOfStars >= 0 && numberOfStars < std::ssize(entries) && !entries[numberOfStars].Titles.empty())
            return Random::Pick(entries[numberOfStars].Titles);
    }
    return Random::Pick(BUILT_IN_TITLES);
}

}
