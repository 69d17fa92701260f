#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Moonpebble::inline Backend
{

/// How long a download is waited for when a last good copy could stand in for it: a request's time-out.
inline constexpr double LAST_GOOD_COPY_PATIENCE = 2;

/// The content files and page records that could be read during this run, by address. Each stands in for a later
/// download of its file that cannot be had: one that fails, is left unanswered or cannot be read. Only a better one
/// takes its place.
class LastGoodTexts
{
public:
    /// A JSON object with something in it, as every content file and page record is.
    static bool IsGood(std::string_view text);

    /// Keeps a text that has arrived if it is good. For one that is not, or for none (to ask), gives the last good
    /// copy: null when there is none.
    const std::string* StandInFor(const std::string& url, const std::string* arrived);
    void Clear() { _texts.clear(); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

}
