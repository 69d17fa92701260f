/*
 * Checks and shortens text without keeping any state.
 */
#include "app/texts/string_format_helper.h"

#include "host/text/pattern.h"
#include "host/text/utf8.h"

namespace Moonpebble::inline AppLayer
{

// Each part after a dot in the domain needs 2 to 20 word characters: "b.co" passes, "b.c" does
// not.
bool StringFormatHelper::IsValidEmail(std::string_view address)
{
    static const Pattern email(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,20})+)$)");
    return email.IsMatch(address);
}

bool StringFormatHelper::IsDigitsOnly(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string StringFormatHelper::TruncateLongString(std::string_view text, std::size_t maxLength)
{
    return Utf8::Encode(Utf8::Decode(text).substr(0, maxLength));
}

}
