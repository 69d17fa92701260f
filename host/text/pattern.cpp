/*
 * Compiles an expression once with PCRE2 and searches texts with it. Matches does the whole
 * search, and IsMatch and both forms of Replace build on its list, so a limit reached or malformed
 * UTF-8 in the text ends the work for them too.
 */
#include "host/text/pattern.h"

#include <array>
#include <stdexcept>

// Has to stand before the include: it makes the plain pcre2 names mean the 8-bit types and
// functions, such as the pcre2_real_code_8 that the header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "host/core/bytes.h"

namespace Moonpebble
{

namespace
{

// Both limits hold for a single call of pcre2_match, so they start afresh after each match found.
constexpr std::uint32_t MAX_STEPS = 1'000'000;
constexpr std::uint32_t MAX_HEAP_KB = 16 * 1024;

std::string Describe(int error)
{
    std::array<PCRE2_UCHAR, 256> message{};
    const int length = pcre2_get_error_message(error, message.data(), message.size());
    return std::string(AsText(ByteView(message).first(std::max(length, 0))));
}

}

Pattern::Pattern(std::string_view expression, Case letterCase)
{
    // With PCRE2_DOLLAR_ENDONLY, "a$" finds nothing in "a\n"; without it, $ would also match
    // before a final line break.
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    _code = {pcre2_compile(AsBytes(expression).data(), expression.size(), options, &error, &offset, nullptr),
             pcre2_code_free};
    if (!_code)
        throw std::invalid_argument("Malformed pattern " + std::string(expression) + ": " + Describe(error));
}

bool Pattern::IsMatch(std::string_view text) const
{
    const auto matches = Matches(text);
    return matches && !matches->empty();
}

Result<std::vector<Pattern::Match>> Pattern::Matches(std::string_view text) const
{
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(_code.get(), nullptr), pcre2_match_data_free);
    const std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> limits(
        pcre2_match_context_create(nullptr), pcre2_match_context_free);
    pcre2_set_match_limit(limits.get(), MAX_STEPS);
    pcre2_set_heap_limit(limits.get(), MAX_HEAP_KB);

    std::vector<Match> matches;
    std::size_t from = 0;
    std::uint32_t options = 0;
    while (true)
    {
        const int status =
            pcre2_match(_code.get(), AsBytes(text).data(), text.size(), from, options, data.get(), limits.get());
        if (status == PCRE2_ERROR_NOMATCH)
            return matches;
        if (status < 0)
            return Failure{Describe(status)};

        const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(data.get());
        Match& match = matches.emplace_back(Match{ends[0]});
        for (std::size_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group)
        {
            // Offsets are in bytes and come in pairs of start and end; pair 0 is the whole match.
            const std::size_t start = ends[2 * group], end = ends[2 * group + 1];
            match.Groups.emplace_back(start == PCRE2_UNSET ? "" : text.substr(start, end - start));
        }
        // The next search starts where this match ended. After an empty match, another empty one
        // at the same place is ruled out, or the loop would never end: "a*" in "baa" gives "" at
        // 0, "aa" at 1 and "" at 3.
        from = ends[1];
        // The first call has checked the text as UTF-8, so later ones skip that.
        options = PCRE2_NO_UTF_CHECK | (ends[0] == ends[1] ? PCRE2_NOTEMPTY_ATSTART : 0);
    }
}

Result<std::string> Pattern::Replace(std::string_view text,
                                     const std::function<std::string(const Match&)>& replacement) const
{
    const auto matches = Matches(text);
    if (!matches)
        return Failure{matches.Error()};
    std::string result;
    std::size_t copied = 0;
    for (const Match& match : *matches)
    {
        // For "\d+" in "x12y" this adds "x" and the replacement, then copied becomes 3, which
        // leaves "y" for the end.
        result.append(text.substr(copied, match.Offset - copied)).append(replacement(match));
        copied = match.Offset + match.Groups.front().size();
    }
    return result.append(text.substr(copied));
}

Result<std::string> Pattern::Replace(std::string_view text, std::string_view replacement) const
{
    return Replace(text, [&](const Match&) { return std::string(replacement); });
}

}
