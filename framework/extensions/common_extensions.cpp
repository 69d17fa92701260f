/*
 * Reads yes-or-no words and writes an exception with its nested causes as log text, from the
 * outermost to the innermost, which is repeated with its type under "BaseException".
 */
#include "framework/extensions/common_extensions.h"

#include "host/core/type_name.h"

namespace Moonpebble::inline ZorqLibrary::inline CommonExtensions
{
namespace
{

void AppendChain(std::string& text, const std::exception_ptr& error)
{
    try
    {
        // An exception_ptr cannot be read directly; throwing it again gives the catch blocks the
        // object.
        std::rethrow_exception(error);
    }
    catch (const std::exception& caught)
    {
        text += fmt::format("{}\n", caught.what());
        const auto* outer = dynamic_cast<const std::nested_exception*>(&caught);
        // The nested pointer is null if the outer exception was made while none was being handled;
        // that ends the chain as well.
        if (outer && outer->nested_ptr())
            AppendChain(text, outer->nested_ptr());
        else
            text += fmt::format("BaseException:\n{}: {}", TypeName(typeid(caught)), caught.what());
    }
    catch (...)
    {
        text += "BaseException:\nUnknown error";
    }
}

}

std::optional<bool> Conversion::ParseBool(std::string_view text)
{
    const std::string word = Strings::ToLower(Strings::Trim(text));
    // " True " gives true, while "1" or an empty text gives no value, which callers must tell from
    // false.
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string ToLogString(const std::exception_ptr& error, std::string_view additionalMessage)
{
    std::string text = additionalMessage.empty() ? "" : fmt::format("{}\n", additionalMessage);
    if (error)
    {
        text += "Exception:\n";
        AppendChain(text, error);
    }
    return text;
}

}
