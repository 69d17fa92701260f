#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/result.h"

struct pcre2_real_code_8;

namespace Moonpebble
{

/// A Perl-style regular expression over UTF-8, where `\w` and `\d` know every script. A search that takes too many
/// steps fails instead of holding up the frame.
class Pattern
{
public:
    enum class Case
    {
        Sensitive,
        Ignore,
    };

    struct Match
    {
        std::size_t Offset = 0;
        /// The whole match, then each group; a group that took no part is empty.
        std::vector<std::string> Groups;
    };

    /// Throws `std::invalid_argument` when the expression is malformed.
    explicit Pattern(std::string_view expression, Case letterCase = Case::Sensitive);

    /// Whether it matches anywhere in `text`; false when the search had to be given up.
    bool IsMatch(std::string_view text) const;

    Result<std::vector<Match>> Matches(std::string_view text) const;

    /// Replaces every match by what `replacement` makes of it.
    Result<std::string> Replace(std::string_view text,
                                const std::function<std::string(const Match&)>& replacement) const;

    /// Replaces every match by this very text.
    Result<std::string> Replace(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<pcre2_real_code_8> _code;
};

}
