#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/core/result.h"

/// How each kind of C++ value is read and written. Callers want "host/json/json.h".
namespace Moonpebble::Json
{

enum class Mapping
{
    /// The plain utility. Keys match exactly, and a value of the wrong kind leaves its member alone. Nothing is written
    /// as null: an absent value goes out as its default, so an absent text is "".
    Fields,
    /// The library with keys named by attributes. Keys match without regard to case, and a value of the wrong kind
    /// fails the read. An absent value goes out as null.
    Attributes,
};

/// An object whose keys are only known at run time, written in this order.
template <class T>
using Object = std::vector<std::pair<std::string, T>>;

class Reader;
class Writer;

/// The keys of one record type.
struct Schema
{
    struct Member
    {
        /// The first is written; the others are older names, read when it is missing. None for a base.
        std::vector<std::string_view> Keys;
        bool (*Read)(const Reader&, void* record);
        void (*Write)(Writer&, const void* record);
    };

    std::vector<Member> Members;
};

// Declares one ordinary function for each record type, for a records .cpp to define.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wnon-template-friend"
#endif
template <class Record>
struct Tag
{
    friend const Schema& SchemaOf(Tag);
};
#pragma GCC diagnostic pop

/// One value of a parsed document. Each operation answers whether the value is of the kind asked for.
class Reader
{
public:
    struct Node;

    explicit Reader(const Node& node) : _node(node) {}

    bool IsNull() const;
    bool Read(bool& value) const;
    bool Read(std::int64_t& value) const;
    bool Read(double& value) const;
    bool Read(std::string& value) const;
    bool Elements(const std::function<bool(const Reader&)>& read) const;
    bool Entries(const std::function<bool(const std::string& key, const Reader&)>& read) const;
    bool Record(const Schema& schema, void* record) const;

private:
    const Node& _node;
};

class Writer
{
public:
    explicit Writer(Mapping mapping) : _mapping(mapping) {}

    bool WritesNull() const { return _mapping == Mapping::Attributes; }

    void Null();
    void Write(bool value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);
    void Members(const Schema& schema, const void* record);

    std::string Text() && { return std::move(_text); }

private:
    void Token(std::string_view token);

    Mapping _mapping;
    std::string _text;
};

Result<> ReadDocument(std::string_view text, Mapping mapping, const std::function<bool(const Reader&)>& read);

template <class T, template <class...> class Template>
inline constexpr bool IS = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS<Template<Arguments...>, Template> = true;

template <class T>
concept Nullable = IS<T, std::optional> || IS<T, std::shared_ptr>;
template <class T>
concept Keyed = IS<T, std::map> ||(IS<T, std::vector>&& IS<typename T::value_type, std::pair>);

template <class T>
bool ReadValue(const Reader& reader, T& value)
{
    if (reader.IsNull())
        return true;

    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
    {
        return reader.Read(value);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        const bool read = ReadValue(reader, number);
        value = static_cast<T>(number);
        return read;
    }
    else if constexpr (std::is_arithmetic_v<T>)
    {
        std::conditional_t<std::is_integral_v<T>, std::int64_t, double> number{};
        if (!reader.Read(number))
            return false;
        if constexpr (std::is_integral_v<T>)
        {
            if (!std::in_range<T>(number))
                return false;
        }
        else if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
        {
            return false;
        }
        value = static_cast<T>(number);
        return true;
    }
    else if constexpr (Nullable<T>)
    {
        using Inner = std::remove_cvref_t<decltype(*value)>;
        Inner inner{};
        if (!ReadValue(reader, inner))
            return false;
        if constexpr (IS<T, std::optional>)
            value = std::move(inner);
        else
            value = std::make_shared<Inner>(std::move(inner));
        return true;
    }
    else if constexpr (Keyed<T>)
    {
        value.clear();
        return reader.Entries([&](const std::string& key, const Reader& entry) {
            return ReadValue(entry, value.insert(value.end(), {key, typename T::value_type::second_type{}})->second);
        });
    }
    else if constexpr (IS<T, std::vector>)
    {
        value.clear();
        return reader.Elements([&](const Reader& element) {
            typename T::value_type item{};
            const bool read = ReadValue(element, item);
            value.push_back(std::move(item));
            return read;
        });
    }
    else if constexpr (IS<T, std::variant>)
    {
        return false;
    }
    else
    {
        return reader.Record(SchemaOf(Tag<T>{}), &value);
    }
}

template <class T>
void WriteValue(Writer& writer, const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>)
    {
        writer.Write(value);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        writer.Write(std::string_view(value));
    }
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
    {
        writer.Write(static_cast<std::int64_t>(value));
    }
    else if constexpr (std::is_same_v<T, std::monostate>)
    {
        writer.Null();
    }
    else if constexpr (Nullable<T>)
    {
        if (value)
            WriteValue(writer, *value);
        else if (writer.WritesNull())
            writer.Null();
        else
            WriteValue(writer, std::remove_cvref_t<decltype(*value)>{});
    }
    else if constexpr (Keyed<T>)
    {
        writer.Open('{');
        for (const auto& [key, entry] : value)
        {
            writer.Key(key);
            WriteValue(writer, entry);
        }
        writer.Close('}');
    }
    else if constexpr (IS<T, std::vector>)
    {
        writer.Open('[');
        for (const typename T::value_type& element : value)
            WriteValue(writer, element);
        writer.Close(']');
    }
    else if constexpr (IS<T, std::variant>)
    {
        std::visit([&](const auto& held) { WriteValue(writer, held); }, value);
    }
    else
    {
        writer.Open('{');
        writer.Members(SchemaOf(Tag<T>{}), &value);
        writer.Close('}');
    }
}

}
