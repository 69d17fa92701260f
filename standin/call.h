#pragma once

#include <initializer_list>
#include <map>

#include <nlohmann/json.hpp>

#include "standin/http.h"

namespace Moonpebble::StandIn
{

using Document = nlohmann::ordered_json;
using FormFields = std::map<std::string, std::string>;

/// Thrown by a handler to answer with an error status.
struct Refusal
{
    int Status;
    std::string Message;
};

Response JsonReply(const Document& body, int status = 200);
FormFields ParseForm(std::string_view text);

/// A JSON object of a request. A member that is missing or of another kind refuses the request with 400: that is how
/// a client's wrong key shows.
class Fields
{
public:
    explicit Fields(Document object);

    std::string Text(const char* key) const;
    std::int64_t Integer(const char* key) const;
    bool Flag(const char* key) const;
    Fields Object(const char* key) const { return Fields(Any(key)); }
    const Document& List(const char* key) const;
    const Document& Any(const char* key) const;
    void ExpectTexts(std::initializer_list<const char*> keys) const;

    const Document& Whole() const { return _object; }

private:
    const Document& Member(const char* key, bool (Document::*isOfKind)() const noexcept) const;

    Document _object;
};

/// A request with its URL taken apart and decoded.
struct Call
{
    explicit Call(const Request& request);

    /// Whether method and path are these; "*" stands for any one segment.
    bool Is(std::string_view method, std::initializer_list<std::string_view> path) const;
    std::string Header(std::string_view name) const { return FindHeader(Asked.Headers, name); }
    /// Empty when the query lacks it.
    std::string Parameter(const std::string& name) const;
    Fields Body() const;

    const Request& Asked;
    /// Without the port.
    std::string Host;
    std::vector<std::string> Path;
    FormFields Query;
};

}
