/*
 * Writes a Value tree breadth first. Stream puts the header, then works through a queue of
 * objects, and writing a record can append its nested arrays and records to that queue. Texts and
 * primitives are written in place. Objects, texts and the library draw their ids from one counter,
 * so no id occurs twice.
 */
#include <deque>
#include <utility>

#include "framework/storage/nrbf_format.h"

namespace Moonpebble::inline ZorqLibrary::Nrbf
{
namespace
{

constexpr char LIBRARY_NAME[] = "Moonpebble";
constexpr char BOXED_MEMBER[] = "m_value";
constexpr std::int32_t NO_HEADER = -1;

/// Arrays and records inside a record are referred to by id and follow it, as the format asks.
class Writer
{
public:
    // Callable only on a temporary: the bytes are moved out at the end, so a writer serves for one
    // stream.
    Bytes Stream(const Value& root) &&
    {
        // Defer gives the root id 1, which goes into the header before the object itself is
        // written.
        Put(RecordType::SerializedStreamHeader, Defer(root), NO_HEADER, MAJOR_VERSION, MINOR_VERSION);
        // The front is popped only after it is written. Appending to a deque leaves references to
        // its elements valid, so PutObject may defer more objects meanwhile.
        for (; !_deferred.empty(); _deferred.pop_front())
            std::visit([this](const auto& object) { PutObject(_deferred.front().first, object); },
                       *_deferred.front().second);
        Put(RecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    static std::int32_t Length(std::size_t size)
    {
        // Lengths in the format are signed 32-bit numbers, so the largest is 2147483647.
        if (!std::in_range<std::int32_t>(size))
            throw std::length_error("Too long to be serialized");
        return static_cast<std::int32_t>(size);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void PutField(Enum code) { _bytes.push_back(static_cast<std::uint8_t>(code)); }
    void PutField(std::int32_t number) { AppendLittleEndian(_bytes, number); }
    void PutField(ByteView data) { _bytes.insert(_bytes.end(), data.begin(), data.end()); }
    void PutField(std::string_view text)
    {
        std::int32_t length = Length(text.size());
        // Seven bits to a byte, lowest first, with the high bit set on all but the last: a length
        // of 200 becomes 0xC8 0x01. The cast drops the higher bits, which the next round writes.
        for (; length >= 0x80; length >>= 7)
            _bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>(length));
        PutField(AsBytes(text));
    }

    template <class... Fields>
    void Put(const Fields&... fields)
    {
        (PutField(fields), ...);
    }

    // The queue keeps a pointer, not a copy, so the tree passed to Stream must stay unchanged
    // until it is written.
    std::int32_t Defer(const Value& object) { return _deferred.emplace_back(++_lastId, &object).first; }

    void PutObject(std::int32_t, std::monostate) { Put(RecordType::ObjectNull); }
    void PutObject(std::int32_t id, const std::string& text) { Put(RecordType::BinaryObjectString, id, text); }

    void PutObject(std::int32_t id, const Primitive& value)
    {
        // A system class belongs to no library, so the value follows its type directly, without a
        // library id.
        Put(RecordType::SystemClassWithMembersAndTypes, id, BoxName(value.Type), 1, BOXED_MEMBER, BinaryType::Primitive,
            value.Type, value.Data);
    }

    void PutObject(std::int32_t id, const PrimitiveArray& array)
    {
        // The length counts items, not bytes: 12 bytes of Int32 are written as 3.
        Put(RecordType::ArraySinglePrimitive, id, Length(array.Data.size() / SizeOf(array.Type)), array.Type,
            array.Data);
    }

    void PutObject(std::int32_t id, const TextArray& texts)
    {
        Put(RecordType::ArraySingleString, id, Length(texts.size()));
        for (const std::string& text : texts)
            PutObject(++_lastId, text);
    }

    void PutObject(std::int32_t id, const Record& record)
    {
        // The library is declared once, ahead of the first record that names it. Ids start at 1,
        // so 0 means not yet declared. Records are written only from the queue, so the declaration
        // never lands inside another one.
        if (_libraryId == 0)
            Put(RecordType::BinaryLibrary, _libraryId = ++_lastId, LIBRARY_NAME);
        Put(RecordType::ClassWithMembersAndTypes, id, record.Name, Length(record.Members.size()));
        // The format wants all names, then all type codes, then all details, then the library id
        // and the values. ClassInfo reads them in this order, so the loops cannot be merged.
        for (const Member& member : record.Members)
            Put(member.Name);
        for (const Member& member : record.Members)
            Put(TypeOf(member.Value));
        for (const Member& member : record.Members)
            PutTypeDetails(member.Value);
        Put(_libraryId);
        for (const Member& member : record.Members)
            PutMember(member.Value);
    }

    static BinaryType TypeOf(const Value& value)
    {
        // In the order of the alternatives of `Value`.
        constexpr BinaryType TYPES[] = {BinaryType::Object,         BinaryType::Primitive,   BinaryType::String,
                                        BinaryType::PrimitiveArray, BinaryType::StringArray, BinaryType::Class};
        // A new alternative in Value needs an entry at the same place in this table.
        return TYPES[value.index()];
    }

    void PutTypeDetails(const Value& value)
    {
        // The other kinds have no details, so nothing is written for them; an extra byte would
        // shift all that follows.
        if (const auto* primitive = std::get_if<Primitive>(&value))
            Put(primitive->Type);
        else if (const auto* array = std::get_if<PrimitiveArray>(&value))
            Put(array->Type);
        else if (const auto* record = std::get_if<Record>(&value))
            Put(record->Name, _libraryId);
    }

    void PutMember(const Value& value)
    {
        // The class description has already named the type, so only the bare data is written.
        if (const auto* primitive = std::get_if<Primitive>(&value))
            Put(primitive->Data);
        else if (const auto* text = std::get_if<std::string>(&value))
            PutObject(++_lastId, *text);
        else if (std::holds_alternative<std::monostate>(value))
            Put(RecordType::ObjectNull);
        else
            Put(RecordType::MemberReference, Defer(value));
    }

    Bytes _bytes;
    std::deque<std::pair<std::int32_t, const Value*>> _deferred;
    std::int32_t _lastId = 0;
    std::int32_t _libraryId = 0;
};

}

Bytes Write(const Value& root)
{
    return std::holds_alternative<std::monostate>(root) ? Bytes() : Writer().Stream(root);
}

}
