/*
 * Holds the codes and helpers that keep both directions of the format in step. The enumerator
 * values are the bytes found in a stream, so they cannot be renumbered.
 */
#pragma once

#include <stdexcept>

#include "framework/storage/nrbf.h"
#include "host/text/enum_names.h"

// What the reader and the writer share.
namespace Moonpebble::inline ZorqLibrary::Nrbf
{

// EnumName needs this description. BoxName builds class names such as "System.Int32" from it, so
// the enumerators' spelling is part of the format too.
BOOST_DESCRIBE_ENUM(PrimitiveType, Boolean, Byte, Double, Int16, Int32, Int64, SByte, Single, UInt16, UInt32, UInt64)

enum class RecordType : std::uint8_t
{
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

// Counts from 0 to 7 in the order of the format; the reader rejects a code above the last one.
enum class BinaryType : std::uint8_t
{
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

inline constexpr std::int32_t MAJOR_VERSION = 1, MINOR_VERSION = 0;

/// A primitive that stands alone is the one member of the system class of its name.
inline std::string BoxName(PrimitiveType type)
{
    return "System." + EnumName(type);
}

inline std::size_t SizeOf(PrimitiveType type)
{
    using enum PrimitiveType;
    switch (type)
    {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double: return 8;
    }
    // A type read from a stream can be any byte, so this can be reached. Read catches the
    // exception as a logic_error and returns a Failure.
    throw std::invalid_argument("Unsupported primitive type " + EnumName(type));
}

}
