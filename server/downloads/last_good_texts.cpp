/*
 * Remembers the latest readable text of each address and offers it when a download brings nothing
 * usable.
 */
#include "server/downloads/last_good_texts.h"

#include "host/json/json.h"

namespace Moonpebble::inline Backend
{

bool LastGoodTexts::IsGood(std::string_view text)
{
    return static_cast<bool>(Json::ReadDocument(text, Json::Mapping::Fields, [](const Json::Reader& root) {
        bool hasMember = false;
        // An empty object parses too, but leaves hasMember false and so is not good.
        return root.Entries([&](const std::string&, const Json::Reader&) { return hasMember = true; }) && hasMember;
    }));
}

const std::string* LastGoodTexts::StandInFor(const std::string& url, const std::string* arrived)
{
    if (arrived && IsGood(*arrived))
    {
        _texts.insert_or_assign(url, *arrived);
        return nullptr;
    }
    const auto kept = _texts.find(url);
    // The pointer leads into the map: it must not be used after Clear, and a later good text for
    // the address changes what it shows.
    return kept == _texts.end() ? nullptr : &kept->second;
}

}
