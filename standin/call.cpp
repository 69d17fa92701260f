#include "standin/call.h"

#include <algorithm>

#include "host/text/strings.h"
#include "host/text/url.h"

namespace Moonpebble::StandIn
{
namespace
{

constexpr int MAX_JSON_DEPTH = 32;

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

}

Response JsonReply(const Document& body, int status)
{
    return {
        status, {{"Content-Type", "application/json"}}, body.dump(-1, ' ', false, Document::error_handler_t::replace)};
}

FormFields ParseForm(std::string_view text)
{
    FormFields fields;
    for (const std::string& pair : Strings::Split(Strings::Replace(text, "+", " "), '&'))
        if (const auto [name, value] = Cut(pair, "="); !name.empty())
            fields[Url::Unescape(name)] = Url::Unescape(value);
    return fields;
}

Fields::Fields(Document object) : _object(std::move(object))
{
    if (!_object.is_object())
        throw Refusal{400, "A JSON object was expected"};
}

std::string Fields::Text(const char* key) const
{
    return Member(key, &Document::is_string);
}

std::int64_t Fields::Integer(const char* key) const
{
    return Member(key, &Document::is_number_integer);
}

bool Fields::Flag(const char* key) const
{
    return Member(key, &Document::is_boolean);
}

const Document& Fields::List(const char* key) const
{
    return Member(key, &Document::is_array);
}

const Document& Fields::Any(const char* key) const
{
    if (!_object.contains(key))
        throw Refusal{400, std::string(key) + " is missing"};
    return _object[key];
}

void Fields::ExpectTexts(std::initializer_list<const char*> keys) const
{
    for (const char* key : keys)
        Text(key);
}

const Document& Fields::Member(const char* key, bool (Document::*isOfKind)() const noexcept) const
{
    const Document& member = Any(key);
    if (!(member.*isOfKind)())
        throw Refusal{400, std::string(key) + " must not be of the type " + member.type_name()};
    return member;
}

Call::Call(const Request& request) : Asked(request)
{
    const auto [address, query] = Cut(Cut(request.Url, "://").second, "?");
    const auto [authority, path] = Cut(address, "/");
    Host = Strings::ToLower(Cut(authority, ":").first);
    for (const std::string& segment : Strings::Split(path, '/'))
        Path.push_back(Url::Unescape(segment));
    Query = ParseForm(query);
}

bool Call::Is(std::string_view method, std::initializer_list<std::string_view> path) const
{
    return Asked.Method == method &&
           std::ranges::equal(path, Path, [](std::string_view wanted, std::string_view given) {
               return wanted == "*" ? !given.empty() : wanted == given;
           });
}

std::string Call::Parameter(const std::string& name) const
{
    const auto found = Query.find(name);
    return found == Query.end() ? "" : found->second;
}

Fields Call::Body() const
{
    if (!Header("Content-Type").starts_with("application/json"))
        throw Refusal{415, "The body must be JSON"};
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MAX_JSON_DEPTH)
            throw Refusal{400, "The body is nested too deeply"};
        return true;
    };
    return Fields(Document::parse(Asked.Body, limitDepth, false));
}

}
