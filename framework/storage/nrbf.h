#pragma once

#include <string>
#include <variant>
#include <vector>

#include "host/core/bytes.h"
#include "host/core/result.h"

/// The MS-NRBF binary format, to and from plain data. A class in a stream is only ever a name and its members.
namespace Moonpebble::inline ZorqLibrary::Nrbf
{

enum class PrimitiveType : std::uint8_t
{
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The data of these two is little-endian and packed.
struct Primitive
{
    PrimitiveType Type{};
    Bytes Data;
};

struct PrimitiveArray
{
    PrimitiveType Type{};
    Bytes Data;
};

using TextArray = std::vector<std::string>;

struct Member;

struct Record
{
    std::string Name;
    std::vector<Member> Members;
};

using Value = std::variant<std::monostate, Primitive, std::string, PrimitiveArray, TextArray, Record>;

struct Member
{
    std::string Name;
    Nrbf::Value Value;
};

/// Nothing gives no bytes. Throws for a length that the format cannot hold.
Bytes Write(const Value& root);
/// Also fails for cycles, and for a graph that unfolds to many times the size of its stream.
Result<Value> Read(ByteView stream);

}
