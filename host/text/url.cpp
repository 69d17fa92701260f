/*
 * Escapes and takes apart URLs as plain strings, byte by byte. EscapeExcept does the encoding, and
 * Scheme uses it again as a test of characters. Origin and ToPath ask Scheme first and give up
 * when its answer does not suit them. Unusable input comes back as an empty string, nullopt or a
 * Failure.
 */
#include "host/text/url.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <idn2.h>

#include "host/text/strings.h"

namespace Moonpebble::Url
{

namespace
{

bool IsAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string EscapeExcept(std::string_view text, std::string_view kept)
{
    std::string escaped;
    for (const char c : text)
    {
        // Works on bytes. The cast keeps those from 0x80 up from printing as negative numbers
        // where char is signed: "é" is C3 A9 and becomes "%C3%A9".
        if (IsAlphanumeric(c) || kept.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}

std::string Escape(std::string_view text)
{
    return EscapeExcept(text, "-._~");
}

std::string EscapeSegment(std::string_view text)
{
    return text == "." || text == ".." ? EscapeExcept(text, "") : Escape(text);
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters must be hexadecimal, hence the check of where parsing stopped: "%4G"
        // stops after one digit and keeps its "%".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2)
        {
            plain += static_cast<char>(byte);
            i += 2;
        }
        else
        {
            plain += text[i];
        }
    }
    return plain;
}

std::string Query(const Fields& fields)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(Escape(name) + '=' + Escape(value));
    return Strings::Join(pairs, "&");
}

std::string Scheme(std::string_view url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos)
        return {};
    const std::string_view scheme = url.substr(0, colon);
    // Text that escaping leaves unchanged holds nothing but letters, digits, "+", "-" and ".", so
    // "a/b:c" has no scheme.
    return EscapeExcept(scheme, "+-.") == scheme ? Strings::ToLower(scheme) : "";
}

std::string Origin(std::string_view url)
{
    const std::string scheme = Scheme(url);
    const std::size_t start = scheme.size() + 3;
    if (scheme.empty() || url.substr(scheme.size(), 3) != "://")
        return {};
    const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
    if (end == start)
        return {};
    return Strings::ToLower(url.substr(0, end));
}

std::string FromPath(const std::filesystem::path& path)
{
    return "file://" + EscapeExcept(path.string(), "-._~/");
}

std::optional<std::filesystem::path> ToPath(std::string_view url)
{
    if (Scheme(url) != "file")
        return std::nullopt;
    const std::string path = Unescape(url.substr(url.find(':') + 1));
    // Looked for after unescaping, so that "%00" is caught too.
    if (!path.starts_with('/') || path.find('\0') != std::string::npos)
        return std::nullopt;
    // Folds leading slashes into one: in "///a" the first other character is at 3, so the path
    // starts at 2. Slashes alone leave "/".
    return path.substr(std::min(path.find_first_not_of('/'), path.size()) - 1);
}

Result<std::string> DomainToAscii(std::string_view domain)
{
    // c_str() below would end the name here and drop the rest unnoticed.
    if (domain.find('\0') != std::string_view::npos)
        return Failure{"the domain holds a null character"};
    char* converted = nullptr;
    const int status = idn2_to_ascii_8z(std::string(domain).c_str(), &converted, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    const std::unique_ptr<char, decltype(&idn2_free)> owned(converted, idn2_free);
    if (status != IDN2_OK)
        return Failure{idn2_strerror(status)};
    std::string ascii = converted;
    if (ascii.empty() || ascii.starts_with('.') || Strings::Contains(ascii, ".."))
        return Failure{"the domain has an empty label"};
    return ascii;
}

}
