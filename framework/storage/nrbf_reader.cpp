/*
 * Turns a stream into a Value tree in two passes over the same bytes. The first walks the
 * top-level records up to the end mark and fills _starts and _classes; its values are dropped. The
 * second starts at the root's id and jumps to the recorded position at each reference. Both passes
 * draw on one budget and share the depth limit, and each fault is thrown as a logic_error that
 * Read turns into a Failure.
 */
#include <map>
#include <optional>

#include "framework/storage/nrbf_format.h"

namespace Moonpebble::inline ZorqLibrary::Nrbf
{
namespace
{

// Bounds the recursion through Object. A cycle ends here as well, since each round through a
// record adds at least one level.
constexpr int MAX_DEPTH = 64;
/// An object is read again for each reference to it. All the reading together may cost so many times the stream's
/// size, and this much more.
constexpr std::size_t MAX_UNFOLDING = 8, SPARE_BYTES = 1 << 20;

void Require(bool condition, const char* fault)
{
    if (!condition)
        throw std::invalid_argument(fault);
}

/// References may point forward, so a first pass notes where each object starts, and a second one unfolds the root.
class Reader
{
public:
    // A stream of 1000 bytes may cost 8000 + 1048576 = 1056576 bytes of reading and copied names.
    explicit Reader(ByteView stream) : _stream(stream), _budget(stream.size() * MAX_UNFOLDING + SPARE_BYTES) {}

    Value Root()
    {
        Require(Code<RecordType>() == RecordType::SerializedStreamHeader, "No stream header");
        const std::int32_t rootId = Int();
        // The header's own id is read only to move past it.
        Int();
        Require(Int() == MAJOR_VERSION && Int() == MINOR_VERSION, "Unknown version");
        while (Peek() != RecordType::MessageEnd)
            Object(0);
        _isIndexed = true;
        return Follow(rootId, 0);
    }

private:
    struct Field
    {
        std::string Name;
        /// Set for a member that stands in its record without a record of its own.
        std::optional<PrimitiveType> Inline;
    };

    struct Class
    {
        std::string Name;
        std::vector<Field> Fields;
    };

    // Checked before the subtraction, because the unsigned budget would wrap around below zero.
    void Spend(std::size_t count)
    {
        Require(count <= _budget, "The object graph is too large");
        _budget -= count;
    }

    ByteView Take(std::size_t count)
    {
        // _position never passes the end, so this subtraction cannot wrap, whereas _position +
        // count could.
        Require(count <= _stream.size() - _position, "The stream ends too soon");
        Spend(count);
        return _stream.subspan(std::exchange(_position, _position + count), count);
    }

    template <class Enum>
    Enum Code()
    {
        return Enum{Take(1).front()};
    }

    RecordType Peek() const { return RecordType{ReadLittleEndian<std::uint8_t>(_stream, _position)}; }
    std::int32_t Int() { return ReadLittleEndian<std::int32_t>(Take(4), 0); }

    /// Of things that take at least a byte each.
    std::size_t Count()
    {
        // A negative length becomes huge, -1 turning into 4294967295, and fails the check below.
        // That check also bounds the loops that run on the count.
        const std::size_t count = static_cast<std::uint32_t>(Int());
        Require(count <= _stream.size() - _position, "A length exceeds the stream");
        return count;
    }

    std::string String()
    {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7)
        {
            // Seven bits come with each byte, lowest first, and a set high bit announces another.
            // The bytes 0xAC 0x02 give 44 + 2 * 128 = 300. Shifts of 0 to 28 allow five bytes; a
            // sixth is refused.
            Require(shift < 32, "A text's length does not end");
            const std::uint64_t part = Take(1).front();
            length |= (part & 0x7F) << shift;
            if (part < 0x80)
                return std::string(AsText(Take(length)));
        }
    }

    Bytes Packed(PrimitiveType type, std::size_t count)
    {
        // Count only promised one byte for each item; Take checks the real size, such as 20 bytes
        // for five Int32.
        const ByteView data = Take(count * SizeOf(type));
        return {data.begin(), data.end()};
    }

    Value Follow(std::int32_t id, int depth)
    {
        // In the first pass the target may lie further on, so a reference yields null and only its
        // own bytes are consumed.
        if (!_isIndexed)
            return {};
        Require(_starts.contains(id), "A reference to no object");
        // Reading continues behind the reference afterwards, so the position is kept and restored
        // around the jump.
        const std::size_t resume = std::exchange(_position, _starts[id]);
        Value value = Object(depth);
        _position = resume;
        return value;
    }

    Value Object(int depth)
    {
        Require(depth < MAX_DEPTH, "The object graph is too deep");
        while (Peek() == RecordType::BinaryLibrary)
        {
            Take(1 + sizeof(std::int32_t));
            String();
        }

        // Taken after the library records, so a later jump lands on the object itself.
        const std::size_t start = _position;
        const auto type = Code<RecordType>();
        // A null record has no id, so it must return before one is read.
        if (type == RecordType::ObjectNull)
            return {};
        const std::int32_t id = Int();
        // References return before they are entered in _starts, so following one ends at an object
        // and never at another reference. The depth can therefore stay the same.
        if (type == RecordType::MemberReference)
            return Follow(id, depth);
        // The second pass meets each object again at the same start, which is allowed; the same id
        // at another place is not.
        Require(_starts.emplace(id, start).first->second == start, "Two objects share an id");

        switch (type)
        {
        case RecordType::BinaryObjectString: return String();
        case RecordType::ArraySinglePrimitive: return Primitives();
        case RecordType::ArraySingleString: return Texts(depth);
        // An id of no known class makes at() throw out_of_range, which Read also catches.
        case RecordType::ClassWithId: return Instance(_classes.at(Int()), depth);
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            // In the second pass the class is already there and emplace keeps it, but ClassInfo
            // still has to run to move past the description. Map nodes do not move, so the
            // reference survives classes added while the members are read.
            return Instance(_classes.emplace(id, ClassInfo(type == RecordType::ClassWithMembersAndTypes)).first->second,
                            depth);
        default: throw std::invalid_argument("Unsupported record type");
        }
    }

    PrimitiveArray Primitives()
    {
        const std::size_t count = Count();
        const auto type = Code<PrimitiveType>();
        return {type, Packed(type, count)};
    }

    TextArray Texts(int depth)
    {
        TextArray texts;
        for (std::size_t count = Count(); count > 0; --count)
        {
            Value item = Object(depth + 1);
            auto* text = std::get_if<std::string>(&item);
            // Null is let through and becomes an empty text. References are null in the first
            // pass, so what they point to is checked in the second.
            Require(text || std::holds_alternative<std::monostate>(item), "An array of texts holds something else");
            texts.push_back(text ? std::move(*text) : "");
        }
        return texts;
    }

    Class ClassInfo(bool hasLibrary)
    {
        Class info{String()};
        for (std::size_t count = Count(); count > 0; --count)
            info.Fields.push_back({String()});
        // All type codes come first, one byte each, and their details follow in the same order.
        // The view points into the stream, so it stays valid while TypeDetails reads on.
        const ByteView types = Take(info.Fields.size());
        for (std::size_t i = 0; i < types.size(); ++i)
            info.Fields[i].Inline = TypeDetails(BinaryType{types[i]});
        if (hasLibrary)
            Int();
        return info;
    }

    /// Only a primitive member needs them: any other tells its own type.
    std::optional<PrimitiveType> TypeDetails(BinaryType type)
    {
        Require(type <= BinaryType::PrimitiveArray, "Unknown member type");
        if (type == BinaryType::Primitive)
            return Code<PrimitiveType>();
        if (type == BinaryType::PrimitiveArray)
            Code<PrimitiveType>();
        if (type == BinaryType::SystemClass || type == BinaryType::Class)
            String();
        if (type == BinaryType::Class)
            Int();
        return std::nullopt;
    }

    Value Instance(const Class& info, int depth)
    {
        // The names are copied for each instance, though the stream holds them once.
        Spend(info.Name.size());
        Record record{info.Name};
        for (const auto& [name, type] : info.Fields)
        {
            Spend(name.size());
            // An inline primitive is bare data without a record code; any other member is a record
            // or a reference to one.
            Value value = type ? Value(Primitive{*type, Packed(*type, 1)}) : Object(depth + 1);
            record.Members.push_back({name, std::move(value)});
        }
        // Undoes the boxing of the writer: a class "System.Int32" whose one inline member is an
        // Int32 gives that Primitive, not a Record.
        const bool isBox =
            info.Fields.size() == 1 && info.Fields[0].Inline && info.Name == BoxName(*info.Fields[0].Inline);
        return isBox ? std::move(record.Members[0].Value) : Value(std::move(record));
    }

    ByteView _stream;
    std::size_t _position = 0;
    std::size_t _budget;
    bool _isIndexed = false;
    // Positions of objects by id, complete once the first pass is over.
    std::map<std::int32_t, std::size_t> _starts;
    std::map<std::int32_t, Class> _classes;
};

}

Result<Value> Read(ByteView stream)
{
    try
    {
        return Reader(stream).Root();
    }
    catch (const std::logic_error& fault)
    {
        // Covers the faults of Require, the unsupported types of SizeOf and the unknown ids of
        // map::at.
        return Failure{fault.what()};
    }
}

}
