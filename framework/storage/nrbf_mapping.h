/*
 * Converts C++ values to the Value tree and back, with the branch chosen at compile time from the
 * type. Numbers become a Primitive, described structs a Record built member by member through
 * recursion, and vectors of numbers a PrimitiveArray. Types that Value can hold directly pass
 * through as they are. ToValue and FromValue must keep matching branches, or data written by one
 * is refused by the other.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <optional>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "framework/storage/nrbf.h"
#include "host/core/type_name.h"

// Between C++ types and the plain data of a stream.
namespace Moonpebble::inline ZorqLibrary::Nrbf
{

template <class T>
concept Number = std::is_arithmetic_v<T> && sizeof(T) <= 8;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <Number T>
constexpr PrimitiveType PrimitiveTypeOf()
{
    using enum PrimitiveType;
    // Indexed by the logarithm of the size: a std::uint32_t has 4 bytes, countr_zero(4) is 2, and
    // UNSIGNED[2] is UInt32.
    constexpr PrimitiveType SIGNED[] = {SByte, Int16, Int32, Int64}, UNSIGNED[] = {Byte, UInt16, UInt32, UInt64};
    if constexpr (std::same_as<T, bool>)
        return Boolean;
    else if constexpr (std::floating_point<T>)
        return sizeof(T) == sizeof(float) ? Single : Double;
    else
        return (std::is_signed_v<T> ? SIGNED : UNSIGNED)[std::countr_zero(sizeof(T))];
}

// The unsigned integer of the same size as T, since std::bit_cast accepts only equal sizes.
template <Number T>
using BitsOf = boost::mp11::mp_at_c<boost::mp11::mp_list<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>,
                                    std::countr_zero(sizeof(T))>;

template <Number T>
T Unpack(ByteView data, std::size_t offset)
{
    const auto bits = ReadLittleEndian<BitsOf<T>>(data, offset);
    // A bool made from the bits of a byte other than 0 or 1 would be undefined behaviour, so it is
    // compared instead.
    if constexpr (std::same_as<T, bool>)
        return bits != 0;
    else
        return std::bit_cast<T>(bits);
}

template <Described T, class Visit>
void ForEachMember(Visit visit)
{
    using namespace boost::describe;
    // Includes private and inherited members; without mod_inherited the fields of a base struct
    // would be left out.
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(visit);
}

template <class T>
Value ToValue(const T& value)
{
    if constexpr (Number<T>)
    {
        Primitive primitive{PrimitiveTypeOf<T>()};
        AppendLittleEndian(primitive.Data, std::bit_cast<BitsOf<T>>(value));
        return primitive;
    }
    else if constexpr (Described<T>)
    {
        // FromValue compares this name and the member names, so renaming a struct or a field makes
        // earlier streams unreadable as that type.
        Record record{TypeName<T>()};
        ForEachMember<T>([&](auto member) { record.Members.push_back({member.name, ToValue(value.*member.pointer)}); });
        return record;
    }
    else if constexpr (std::convertible_to<T, Value>)
        return value;
    else
    {
        using Item = typename T::value_type;
        PrimitiveArray array{PrimitiveTypeOf<Item>()};
        // Items are packed without gaps: two Int32 items give 8 bytes. The copy by value also
        // suits std::vector<bool>, whose items are proxies.
        for (const Item item : value)
            AppendLittleEndian(array.Data, std::bit_cast<BitsOf<Item>>(item));
        return array;
    }
}

/// False when `value` is of another type than `target`, which may then be partly filled.
template <class T>
bool FromValue(const Value& value, T& target)
{
    if constexpr (std::same_as<T, Value>)
    {
        target = value;
        return true;
    }
    else if constexpr (Number<T>)
    {
        const auto* primitive = std::get_if<Primitive>(&value);
        // The type must match exactly: an Int32 is not widened to fill a 64-bit target.
        if (!primitive || primitive->Type != PrimitiveTypeOf<T>())
            return false;
        target = Unpack<T>(primitive->Data, 0);
        return true;
    }
    else if constexpr (Described<T>)
    {
        const auto* record = std::get_if<Record>(&value);
        bool fits = record && record->Name == TypeName<T>();
        ForEachMember<T>([&](auto member) {
            // The visit cannot be broken off, so after a mismatch the remaining members are
            // skipped. This also keeps a null `record` from being used.
            if (!fits)
                return;
            const auto found = std::ranges::find(record->Members, std::string_view(member.name), &Member::Name);
            // Members are matched by name, so their order is free and extra ones are ignored. A
            // missing one fails, while a null one leaves the target's field as it was.
            fits = found != record->Members.end() && (std::holds_alternative<std::monostate>(found->Value) ||
                                                      FromValue(found->Value, target.*member.pointer));
        });
        return fits;
    }
    else if constexpr (std::convertible_to<T, Value>)
    {
        const T* held = std::get_if<T>(&value);
        if (held)
            target = *held;
        return held != nullptr;
    }
    else
    {
        using Item = typename T::value_type;
        const auto* array = std::get_if<PrimitiveArray>(&value);
        if (!array || array->Type != PrimitiveTypeOf<Item>())
            return false;
        target.clear();
        for (std::size_t offset = 0; offset < array->Data.size(); offset += sizeof(Item))
            target.push_back(Unpack<Item>(array->Data, offset));
        return true;
    }
}

}
