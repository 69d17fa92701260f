#pragma once

#include <boost/preprocessor/control/iif.hpp>
#include <boost/preprocessor/punctuation/is_begin_parens.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "host/json/json.h"

/// Lists a record's keys. Use it in a .cpp, directly inside `namespace Moonpebble` (not in one of its inline
/// namespaces), in any order:
///
///     JSON_RECORD(SignedItem, isSigned, date)                          // the field's name is the key
///     JSON_RECORD(CollectionData, (Id, "id"), (Name, "name"))          // the key is named
///     JSON_RECORD(WheelData, franchiseID, (score, "score", "points"))  // older keys follow the present one
///     JSON_DERIVED(EmailContactData, BaseUserData, appVersion, msgText)
///
/// Members that are not listed stay in memory only. One list takes up to 64 members.
#define JSON_RECORD(Type, ...) JSON_DETAIL_SCHEMA(Type, __VA_OPT__(JSON_DETAIL_MEMBERS(__VA_ARGS__)))

/// The same for a record whose base has keys of its own; they come first.
#define JSON_DERIVED(Type, Base, ...) \
    JSON_DETAIL_SCHEMA(Type, BaseOf<Self, Base>(), __VA_OPT__(JSON_DETAIL_MEMBERS(__VA_ARGS__)))

#define JSON_DETAIL_SCHEMA(Type, ...)                   \
    namespace Json                                      \
    {                                                   \
    const Schema& SchemaOf(Tag<Moonpebble::Type>)       \
    {                                                   \
        using Self [[maybe_unused]] = Moonpebble::Type; \
        static const Schema schema{{__VA_ARGS__}};      \
        return schema;                                  \
    }                                                   \
    }
#define JSON_DETAIL_MEMBERS(...) BOOST_PP_SEQ_FOR_EACH(JSON_DETAIL_MEMBER, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define JSON_DETAIL_MEMBER(r, data, entry) \
    BOOST_PP_IIF(BOOST_PP_IS_BEGIN_PARENS(entry), JSON_DETAIL_NAMED, JSON_DETAIL_FIELD)(entry),
#define JSON_DETAIL_NAMED(entry) JSON_DETAIL_KEYS entry
#define JSON_DETAIL_FIELD(member) JSON_DETAIL_KEYS(member, #member)
#define JSON_DETAIL_KEYS(member, ...) MemberOf<Self, &Self::member>({__VA_ARGS__})

namespace Moonpebble::Json
{

template <class Record, auto MEMBER>
Schema::Member MemberOf(std::initializer_list<std::string_view> keys)
{
    return {
        keys,
        [](const Reader& reader, void* record) { return ReadValue(reader, static_cast<Record*>(record)->*MEMBER); },
        [](Writer& writer, const void* record) { WriteValue(writer, static_cast<const Record*>(record)->*MEMBER); }};
}

template <class Record, class Base>
Schema::Member BaseOf()
{
    return {{},
            [](const Reader& reader, void* record) { return ReadValue<Base>(reader, *static_cast<Record*>(record)); },
            [](Writer& writer, const void* record) {
                const Base* base = static_cast<const Record*>(record);
                writer.Members(SchemaOf(Tag<Base>{}), base);
            }};
}

}
