/*
 * Checks what is typed on the account pages. An email has its domain turned into ASCII and is then
 * matched against a pattern, while the other fields are measured against limits from Model.
 */
#include "account/validation/validations.h"

#include "host/text/pattern.h"
#include "host/text/url.h"
#include "host/text/utf8.h"
#include "server/model.h"

namespace Moonpebble::inline Pages::Utilities
{
namespace
{

bool HasLength(std::string_view text, std::size_t shortest, std::size_t longest)
{
    // Counts UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but counts as 1, and most emoji
    // count as 2. Both limits are inclusive.
    const std::size_t length = Utf8::Utf16Length(text);
    return length >= shortest && length <= longest;
}

/// The address with its domain in ASCII form; none without a domain that has one.
std::optional<std::string> DomainMapper(std::string_view address)
{
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto domain = Url::DomainToAscii(address.substr(at + 1));
    return domain ? std::optional(std::string(address.substr(0, at + 1)) + *domain) : std::nullopt;
}

}

bool Validations::IsEmailValid(std::string_view text)
{
    static const Pattern address(R"re(\A(?:"[^"]+"|[0-9a-z](?:\.(?!\.)|[-!#$%&'*+/=?^`{}|~\w])*(?<=[0-9a-z])))re"
                                 R"re(@(?:\[(?:\d{1,3}\.){3}\d{1,3}\]|(?:[0-9a-z][-\w]*\.)+[0-9a-z]{2,17})\z)re",
                                 Pattern::Case::Ignore);
    // The conversion comes first because the pattern wants each part of a domain name to begin
    // with a plain letter or digit. Text without an '@' yields nothing here and is refused.
    const std::optional<std::string> converted = DomainMapper(text);
    return converted && address.IsMatch(*converted);
}

bool Validations::IsPasswordValid(std::string_view text)
{
    return HasLength(text, Model::MIN_CHARS_AMOUNT_FOR_PASSWORD, Model::MAX_CHARS_AMOUNT_FOR_PASSWORD);
}

bool Validations::IsAreaCodeValid(std::string_view text)
{
    return HasLength(text, Model::MIN_CHARS_AMOUNT_FOR_AREA_CODE, Model::MAX_CHARS_AMOUNT_FOR_AREA_CODE);
}

bool Validations::IsMSISDNValid(std::string_view text)
{
    return HasLength(text, Model::MIN_CHARS_AMOUNT_FOR_MSISDN, Model::MAX_CHARS_AMOUNT_FOR_MSISDN);
}

}
