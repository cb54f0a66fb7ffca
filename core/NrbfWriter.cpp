/*
 * Builds the stream by appending to a single byte buffer, working through the object's members in
 * their given order. Names, type codes, extra type codes and values go out as four separate runs
 * in that order, so a reader pairs them up by position. An array member puts only an id into the
 * value run; its elements follow after the last value, written from a list of pointers into the
 * caller's object. Strings and arrays draw their ids from one shared counter.
 */
#include "core/NrbfWriter.hpp"

#include <bit>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/NrbfFormat.hpp"

namespace {

using Record = NrbfFormat::Record;
using BinaryType = NrbfFormat::BinaryType;
using Primitive = NrbfFormat::Primitive;

class Out {
public:
    std::vector<uint8_t> bytes;

    void Byte(uint8_t b) { bytes.push_back(b); }
    void Kind(Record r) { Byte(static_cast<uint8_t>(r)); }
    // Low byte first, whatever the host's byte order: 258 gives 02 01 00 00. The shifts work on
    // the unsigned copy, so -1 gives four FF bytes.
    void Int32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
    }
    // Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and goes out as 00 00 80
    // 3F.
    void Single(float f) { Int32(std::bit_cast<int32_t>(f)); }
    void Bool(bool b) { Byte(b ? 1 : 0); }
    // A length-prefixed string: the byte count in 7-bit groups, low group
    // first, then the UTF-8 bytes.
    void Text(std::string_view s) {
        // 300 bytes of text give the prefix AC 02: the low seven bits are 2C, the high bit marks
        // that more follows, and 2 remains. The loop tests at its end, so an empty string still
        // writes one zero byte.
        auto n = static_cast<uint32_t>(Length(s.size()));
        do {
            uint8_t group = n & 0x7F;
            n >>= 7;
            Byte(n ? uint8_t(group | 0x80) : group);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
    }

    // Also used for member and element counts. It throws instead of cutting a count down to 32
    // bits.
    static int32_t Length(std::size_t n) {
        if (n > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
            throw std::length_error("a stream value is longer than the format can hold");
        return static_cast<int32_t>(n);
    }
};

// The three primitives share one code here, as do both arrays, so a reader needs the byte from
// WriteAdditionalInfo to tell them apart.
void WriteType(Out& out, NrbfMemberType t) {
    switch (t) {
        case NrbfMemberType::String: out.Byte(uint8_t(BinaryType::String)); break;
        case NrbfMemberType::Int32:
        case NrbfMemberType::Single:
        case NrbfMemberType::Boolean: out.Byte(uint8_t(BinaryType::Primitive)); break;
        case NrbfMemberType::Int32Array:
        case NrbfMemberType::BooleanArray: out.Byte(uint8_t(BinaryType::PrimitiveArray)); break;
    }
}

// The primitive type that follows a member's binary type, if it has one.
void WriteAdditionalInfo(Out& out, NrbfMemberType t) {
    switch (t) {
        // Writes no byte at all, so this run can be shorter than the member list.
        case NrbfMemberType::String: break;
        case NrbfMemberType::Int32:
        case NrbfMemberType::Int32Array: out.Byte(uint8_t(Primitive::Int32)); break;
        case NrbfMemberType::Single: out.Byte(uint8_t(Primitive::Single)); break;
        case NrbfMemberType::Boolean:
        case NrbfMemberType::BooleanArray: out.Byte(uint8_t(Primitive::Boolean)); break;
    }
}

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfObject& object) {
    Out out;
    out.Kind(Record::SerializedStreamHeader);
    out.Int32(NrbfFormat::kRootId);
    out.Int32(NrbfFormat::kHeaderId);
    out.Int32(NrbfFormat::kMajorVersion);
    out.Int32(NrbfFormat::kMinorVersion);

    out.Kind(Record::BinaryLibrary);
    out.Int32(NrbfFormat::kLibraryId);
    out.Text(object.libraryName);

    out.Kind(Record::ClassWithMembersAndTypes);
    out.Int32(NrbfFormat::kRootId);
    out.Text(object.className);
    out.Int32(Out::Length(object.members.size()));
    for (const auto& m : object.members) out.Text(m.name);
    // All type codes must be out before the first additional byte, so these two loops cannot be
    // merged. Members of type String, Int32 and Int32Array give three type bytes, then two
    // additional ones.
    for (const auto& m : object.members) WriteType(out, TypeOf(m.value));
    for (const auto& m : object.members) WriteAdditionalInfo(out, TypeOf(m.value));
    out.Int32(NrbfFormat::kLibraryId);

    // Arrays follow the object in the order the members refer to them.
    struct Deferred {
        int32_t id;
        // Points into the caller's object, which has to stay unchanged until the arrays are
        // written.
        const NrbfValue* value;
    };
    std::vector<Deferred> arrays;
    int32_t nextId = NrbfFormat::kFirstFreeId;
    for (const auto& m : object.members) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, NrbfText>) {
                    // A null takes no id, so the next string or array gets the number this one
                    // would have had.
                    if (!v) {
                        out.Kind(Record::ObjectNull);
                        return;
                    }
                    out.Kind(Record::BinaryObjectString);
                    out.Int32(nextId++);
                    out.Text(*v);
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    out.Int32(v);
                } else if constexpr (std::is_same_v<T, float>) {
                    out.Single(v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    out.Bool(v);
                } else {
                    // Only the two array types reach this branch; both can be null.
                    if (!v) {
                        out.Kind(Record::ObjectNull);
                        return;
                    }
                    out.Kind(Record::MemberReference);
                    out.Int32(nextId);
                    // The counter moves on only here, after the reference was written, so the
                    // reference and the later array record carry the same id.
                    arrays.push_back({nextId++, &m.value});
                }
            },
            m.value);
    }

    for (const auto& a : arrays) {
        out.Kind(Record::ArraySinglePrimitive);
        out.Int32(a.id);
        if (const auto* ints = std::get_if<NrbfInts>(a.value)) {
            out.Int32(Out::Length((*ints)->size()));
            out.Byte(uint8_t(Primitive::Int32));
            for (int32_t v : **ints) out.Int32(v);
        } else {
            // The value is present, because null arrays were never put on the list.
            const auto& bools = *std::get<NrbfBools>(*a.value);
            out.Int32(Out::Length(bools.size()));
            out.Byte(uint8_t(Primitive::Boolean));
            for (bool v : bools) out.Bool(v);
        }
    }
    out.Kind(Record::MessageEnd);
    // The buffer is a member of a local, which a plain return would copy.
    return std::move(out.bytes);
}
