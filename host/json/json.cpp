/*
 * Turns JSON text into records and back. Reading first parses the whole text into a tree, then
 * walks it through Readers, each a view of one value in that tree; a callback that returns false
 * stops the walk, and the path to the value at fault is put together on the way back up. Writing
 * builds no tree of the record: a Writer appends tokens to one string and works out the commas
 * from its last character. Both ways follow the same Schema, whose members carry a read and a
 * write function.
 */
#include "host/json/json.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/text/strings.h"

namespace Moonpebble::Json
{

namespace
{

using Document = nlohmann::json;

constexpr std::size_t MAX_SIZE = 16 << 20;
// Depth 64 still passes, 65 does not. Mask and nested records recurse once per level, so this also
// bounds the stack they use.
constexpr int MAX_DEPTH = 64;
constexpr std::string_view MASK = "***";

// Counts open brackets without parsing, and stops as soon as the limit is passed. Brackets inside
// strings do not count: {"a":["[["]} reaches depth 2.
bool NestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i)
    {
        const char c = text[i];
        // An escaped quote must not end the string, so the character after a backslash is skipped
        // unseen.
        if (c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

Result<Document> Parse(std::string_view text)
{
    if (text.size() > MAX_SIZE)
        return Failure{"the JSON text is too large"};
    if (NestsTooDeep(text))
        return Failure{"the JSON text is nested too deeply"};
    // The parser takes a NUL byte for the end of the text; no JSON text holds one.
    if (text.find('\0') != std::string_view::npos)
        return Failure{"the text is not JSON: it holds a NUL byte"};
    // The parser's own message quotes the text, which may hold a secret.
    Document document = Document::parse(text, nullptr, false);
    // With exceptions turned off, the parser reports bad text by returning a discarded value.
    if (document.is_discarded())
        return Failure{"the text is not JSON"};
    return document;
}

// Masks in place and tells whether anything was replaced, which lets Masked keep the original text
// if not. Keys must match exactly, case included.
bool Mask(Document& value, std::initializer_list<std::string_view> secretKeys)
{
    // Iterating over a plain value yields that value itself, so without this check the recursion
    // would not end.
    if (!value.is_structured())
        return false;
    bool masked = false;
    for (auto entry = value.begin(); entry != value.end(); ++entry)
    {
        // Only an object's iterator has a key; asking an array's for one throws. A secret object
        // or array is replaced as a whole.
        if (value.is_object() && std::ranges::find(secretKeys, entry.key()) != secretKeys.end())
        {
            *entry = MASK;
            masked = true;
        }
        else
        {
            // Not `masked || Mask(...)`: that would skip the remaining entries after the first
            // hit.
            masked |= Mask(*entry, secretKeys);
        }
    }
    return masked;
}

// The shortest text that reads back as the same Real. It is a template so that a float is not
// widened first: 0.1f gives 0.1, not 0.10000000149011612.
template <class Real>
std::string RealText(Real value)
{
    // JSON has no NaN or infinity; both are written as zero.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : Real{});
    // A whole number keeps the look of a real: 3 becomes 3.0, while 1e+20 stays as it is.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}

// Nodes live on the stack of ReadChild or ReadDocument and refer to the parsed tree, so a Reader
// must not be kept beyond the callback it is given to.
struct Reader::Node
{
    const Document& Value;
    // Only Mapping::Fields forgives a child that does not fit, and only Mapping::Attributes
    // accepts keys in another case.
    Mapping Rules;
    /// Where the first value of a wrong kind stands; built up while the read unwinds.
    std::string& FailedPath;

    // Each level puts its own name in front as the failure travels up: "/name", then "/2/name",
    // then "/items/2/name".
    template <class Read>
    bool ReadChild(const Document& child, std::string_view name, const Read& read) const
    {
        const Node node{child, Rules, FailedPath};
        // The child is read under either mapping, but with Fields its failure is dropped. The path
        // then stays empty, so only the root itself can be reported.
        if (read(Reader(node)) || Rules == Mapping::Fields)
            return true;
        FailedPath = fmt::format("/{}{}", name, FailedPath);
        return false;
    }

    // Tries the keys in their listed order, so the present key wins over older ones. Null means
    // that none is there.
    const Document* Find(const std::vector<std::string_view>& keys) const
    {
        for (std::string_view key : keys)
        {
            if (const auto entry = Value.find(key); entry != Value.end())
                return &*entry;
            // An exact match wins over one in another case, and both win over the next key in the
            // list.
            if (Rules == Mapping::Attributes)
                for (auto entry = Value.begin(); entry != Value.end(); ++entry)
                    if (Strings::EqualsIgnoreCase(entry.key(), key))
                        return &*entry;
        }
        return nullptr;
    }
};

namespace
{

// Leaves `value` untouched when nothing was found, so a failed conversion keeps what the member
// held.
template <class T>
bool Take(const std::optional<T>& found, T& value)
{
    if (found)
        value = *found;
    return found.has_value();
}

}

bool Reader::IsNull() const
{
    return _node.Value.is_null();
}

// Any number but zero is true. Of the texts only "true" and "false" in lower case are taken; null
// fails.
bool Reader::Read(bool& value) const
{
    const Document& json = _node.Value;
    if (json.is_boolean())
        value = json.get<bool>();
    else if (json.is_number())
        value = json != 0;
    else if (json == "true" || json == "false")
        value = json == "true";
    else
        return false;
    return true;
}

bool Reader::Read(std::int64_t& value) const
{
    if (_node.Value.is_number_float())
    {
        const double real = _node.Value.get<double>();
        // The bound is checked before the cast, which is undefined for a value that does not fit.
        // 1e3 gives 1000; a fraction is cut off, so 2.9 gives 2.
        return std::abs(real) < 0x1p63 && Take({static_cast<std::int64_t>(real)}, value);
    }
    // Going through text lets 42 and "42" take the same path.
    std::string text;
    return Read(text) && Take(Strings::ToInteger(text), value);
}

bool Reader::Read(double& value) const
{
    std::string text;
    return Read(text) && Take(Strings::ToReal(text), value);
}

// Arrays and objects are refused. Other values give their JSON text: 42 gives "42", and null gives
// "null", which a caller can tell apart only through IsNull.
bool Reader::Read(std::string& value) const
{
    if (_node.Value.is_structured())
        return false;
    // Dumping a string would add quotes and escapes, so it is taken directly.
    value = _node.Value.is_string() ? _node.Value.get<std::string>() : _node.Value.dump();
    return true;
}

bool Reader::Elements(const std::function<bool(const Reader&)>& read) const
{
    if (!_node.Value.is_array())
        return false;
    for (std::size_t i = 0; i < _node.Value.size(); ++i)
        if (!_node.ReadChild(_node.Value[i], std::to_string(i), read))
            return false;
    return true;
}

// Entries come sorted by key, not in the order of the text.
bool Reader::Entries(const std::function<bool(const std::string&, const Reader&)>& read) const
{
    if (!_node.Value.is_object())
        return false;
    for (auto entry = _node.Value.begin(); entry != _node.Value.end(); ++entry)
        if (!_node.ReadChild(*entry, entry.key(), [&](const Reader& child) { return read(entry.key(), child); }))
            return false;
    return true;
}

// Goes by the schema, not by the text, so unknown keys are never looked at and a missing one is no
// failure. `record` must point to the type the schema was made for, as the members cast it
// unchecked.
bool Reader::Record(const Schema& schema, void* record) const
{
    return _node.Value.is_object() && std::ranges::all_of(schema.Members, [&](const Schema::Member& member) {
               const auto read = [&](const Reader& reader) { return member.Read(reader, record); };
               // A member without keys stands for the base, whose values lie in this same object.
               if (member.Keys.empty())
                   return read(*this);
               const Document* child = _node.Find(member.Keys);
               // The path names the present key even where an older one was found.
               return !child || _node.ReadChild(*child, member.Keys.front(), read);
           });
}

Result<> ReadDocument(std::string_view text, Mapping mapping, const std::function<bool(const Reader&)>& read)
{
    const auto document = Parse(text);
    if (!document)
        return Failure{document.Error()};
    // Shared by every node of this read; the nodes hold references to it and to the document, so
    // both must outlive the call to `read`.
    std::string failedPath;
    const Reader::Node root{*document, mapping, failedPath};
    if (document->is_null() || !read(Reader(root)))
        return Failure{"unexpected kind of value at " + (failedPath.empty() ? "the root" : failedPath)};
    return {};
}

std::string Masked(std::string_view text, std::initializer_list<std::string_view> secretKeys)
{
    auto document = Parse(text);
    if (!document)
        return text.empty() ? "" : fmt::format("({} bytes that are not JSON)", text.size());
    // Text without secrets comes back byte for byte. Masked text is written anew, compact and with
    // its keys sorted.
    return Mask(*document, secretKeys) ? document->dump() : std::string(text);
}

// A comma is due unless the text is empty or ends in an opening bracket or a colon. No finished
// value ends in one of those, as strings end in a quote. After {"a":1 the key "b" gives
// {"a":1,"b".
void Writer::Token(std::string_view token)
{
    if (!_text.empty() && std::string_view("[{:").find(_text.back()) == std::string_view::npos)
        _text += ',';
    _text += token;
}

void Writer::Null()
{
    Token("null");
}

void Writer::Write(bool value)
{
    Token(value ? "true" : "false");
}

void Writer::Write(std::int64_t value)
{
    Token(std::to_string(value));
}

void Writer::Write(float value)
{
    Token(RealText(value));
}

void Writer::Write(double value)
{
    Token(RealText(value));
}

void Writer::Write(std::string_view value)
{
    // The library does the quoting and escaping. Bytes that are not UTF-8 become replacement
    // characters; by default they would throw.
    Token(Document(value).dump(-1, ' ', false, Document::error_handler_t::replace));
}

void Writer::Open(char bracket)
{
    Token({&bracket, 1});
}

// Goes past Token, which would put a comma before the bracket.
void Writer::Close(char bracket)
{
    _text += bracket;
}

// Written like a string value, so the comma before it comes from Token; the colon then keeps one
// from the value that follows.
void Writer::Key(std::string_view key)
{
    Write(key);
    _text += ':';
}

// Writes no braces, so that a base's members can join those of the derived record in one object.
// Only the first key is written; older ones serve reading alone.
void Writer::Members(const Schema& schema, const void* record)
{
    for (const Schema::Member& member : schema.Members)
    {
        if (!member.Keys.empty())
            Key(member.Keys.front());
        member.Write(*this, record);
    }
}

}
