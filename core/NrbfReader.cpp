/*
 * Parses one saved object from a byte stream in a single forward pass and checks each step against
 * the caller's shape. The order is fixed: header, library, class description, member values, then
 * the arrays those values point to, up to the end record. Strings are stored in place, but arrays
 * come after all the members, so array members are noted as references and filled in last. The
 * first mismatch throws Malformed with its byte position, which unwinds the whole parse and
 * becomes the error text of the result.
 */
#include "core/NrbfReader.hpp"

#include <bit>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/NrbfFormat.hpp"

namespace {

using Record = NrbfFormat::Record;
using BinaryType = NrbfFormat::BinaryType;
using Primitive = NrbfFormat::Primitive;

// Thrown inside the reader only; Read turns it into the result's error text.
struct Malformed {
    std::string what;
};

// Takes the raw byte, because error messages must also name kinds that are not in the enum; those
// match no case and fall through to "unknown".
const char* RecordName(uint8_t kind) {
    switch (static_cast<Record>(kind)) {
        case Record::SerializedStreamHeader: return "SerializedStreamHeader";
        case Record::ClassWithId: return "ClassWithId";
        case Record::SystemClassWithMembers: return "SystemClassWithMembers";
        case Record::ClassWithMembers: return "ClassWithMembers";
        case Record::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
        case Record::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
        case Record::BinaryObjectString: return "BinaryObjectString";
        case Record::BinaryArray: return "BinaryArray";
        case Record::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
        case Record::MemberReference: return "MemberReference";
        case Record::ObjectNull: return "ObjectNull";
        case Record::MessageEnd: return "MessageEnd";
        case Record::BinaryLibrary: return "BinaryLibrary";
        case Record::ObjectNullMultiple256: return "ObjectNullMultiple256";
        case Record::ObjectNullMultiple: return "ObjectNullMultiple";
        case Record::ArraySinglePrimitive: return "ArraySinglePrimitive";
        case Record::ArraySingleObject: return "ArraySingleObject";
        case Record::ArraySingleString: return "ArraySingleString";
        case Record::MethodCall: return "MethodCall";
        case Record::MethodReturn: return "MethodReturn";
    }
    return "unknown";
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::span<const uint8_t> s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const uint8_t c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Counts the continuation bytes after the lead, not the whole sequence. For E2 82 AC, n is
        // 2 and cp grows from 0x02 to 0x82 and then 0x20AC.
        std::size_t n;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The bytes left include the lead, so a whole sequence needs at least n + 1 of them. This
        // must come before the loop, which reads up to s[i + n].
        if (s.size() - i <= n) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // The smallest code point that needs n continuation bytes; entry 0 is a filler, as n is at
        // least 1 here. C0 80 decodes to 0, below 0x80, and is refused as overlong.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// Holds the state of one parse and serves for one Read call: the cursor moves forward without a
// reset, and the finished object is moved out at the end.
class Reader {
public:
    // Both the bytes and the shape are held by reference, so they must outlive the Reader.
    Reader(std::span<const uint8_t> bytes, const NrbfShape& shape) : in_(bytes), shape_(shape) {}

    NrbfObject Read() {
        ReadHeader();
        ReadLibrary();
        ReadClass();
        // ReadClass has already made one object_ member for each shape member, in the same order,
        // so one index serves both lists.
        for (std::size_t i = 0; i < shape_.members.size(); ++i) ReadValue(i);
        ReadReferencedObjects();
        ResolveArrays();
        // A member is not moved out implicitly on return; without std::move the whole object would
        // be copied.
        return std::move(object_);
    }

private:
    enum class Kind { Library, Class, String, Array };
    struct ArrayRef {
        std::size_t member;
        int32_t id;
    };
    using ArrayValue = std::variant<std::vector<int32_t>, std::vector<bool>>;

    // Joins the parts into one message behind the byte position and throws. Because it doesn't
    // return, the code after a failed check can rely on the condition having held.
    template <class... A> [[noreturn]] void Fail(std::size_t at, const A&... a) const {
        std::ostringstream s;
        s << "byte " << at << ": ";
        (s << ... << a);
        throw Malformed{s.str()};
    }

    // pos_ stays at or below in_.size(), so the subtraction can't wrap, whereas pos_ + n could for
    // a huge n. Reads call this before they touch in_.
    void Need(std::size_t n, std::string_view what) const {
        if (in_.size() - pos_ < n) Fail(pos_, "the stream ends inside ", what, " (", n, " bytes needed, ", in_.size() - pos_, " left)");
    }
    uint8_t Byte(std::string_view what) {
        Need(1, what);
        return in_[pos_++];
    }
    // Builds the value from the lowest byte up, whatever the byte order of the machine: 2C 01 00
    // 00 gives 0x2C + 0x100 = 300. The shifts are done unsigned, and the cast at the end restores
    // negative values.
    int32_t Int32(std::string_view what) {
        Need(4, what);
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t{in_[pos_ + std::size_t(i)]} << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(u);
    }
    // Bytes other than 0 and 1 are refused rather than taken as true, so a shifted or damaged
    // stream shows up here.
    bool Bool(std::string_view what) {
        const std::size_t at = pos_;
        const uint8_t b = Byte(what);
        if (b > 1) Fail(at, what, " holds ", int(b), ", not a bool (0 or 1)");
        return b == 1;
    }
    // The text follows a length stored in groups of 7 bits, lowest group first, where the high bit
    // says that another byte follows. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string Text(std::string_view what) {
        const std::size_t at = pos_;
        uint32_t length = 0;
        for (int group = 0; group < 5; ++group) {
            const uint8_t b = Byte(what);
            // Four groups have supplied 28 bits, so the fifth may add just 3 more to stay within
            // 31 bits, and it must be the last.
            if (group == 4) {
                if (b & 0x80) Fail(at, "the length of ", what, " takes more than 5 bytes");
                if (b > 0x07) Fail(at, "the length of ", what, " is beyond 2^31 - 1");
            }
            length |= uint32_t(b & 0x7F) << (7 * group);
            if (!(b & 0x80)) break;
        }
        // The limit comes before the check of the bytes left, so an oversized length is reported
        // as such, at the position of the length itself.
        if (length > shape_.maxStringBytes) Fail(at, what, " is ", length, " bytes long, more than the ", shape_.maxStringBytes, " allowed");
        Need(length, what);
        const auto bytes = in_.subspan(pos_, length);
        if (!IsUtf8(bytes)) Fail(pos_, what, " is not UTF-8 text");
        pos_ += length;
        return std::string(bytes.begin(), bytes.end());
    }
    uint8_t RecordKind(std::string_view what) { return Byte(what); }

    // Library, class, strings and arrays share one id space, so an id used by a string can't be
    // used again by an array. Negative ids are accepted; 0 is not.
    void Define(std::size_t at, int32_t id, Kind kind) {
        if (id == 0) Fail(at, "object id 0 names no object");
        if (!defined_.emplace(id, kind).second) Fail(at, "object id ", id, " is defined twice");
    }

    void ReadHeader() {
        const uint8_t kind = RecordKind("the header");
        if (kind != uint8_t(Record::SerializedStreamHeader))
            Fail(0, "the stream starts with record kind ", int(kind), " (", RecordName(kind), "), not a header");
        // Kept until ReadClass, which requires the class record to carry this id.
        rootId_ = Int32("the header");
        Int32("the header");  // header id: carries nothing for a single object
        const std::size_t at = pos_;
        const int32_t major = Int32("the header");
        const int32_t minor = Int32("the header");
        if (major != NrbfFormat::kMajorVersion || minor != NrbfFormat::kMinorVersion)
            Fail(at, "format version ", major, ".", minor, "; only 1.0 is read");
    }

    void ReadLibrary() {
        const std::size_t at = pos_;
        const uint8_t kind = RecordKind("the library record");
        if (kind != uint8_t(Record::BinaryLibrary))
            Fail(at, "record kind ", int(kind), " (", RecordName(kind), ") where the library record belongs");
        libraryId_ = Int32("the library record");
        Define(at, libraryId_, Kind::Library);
        object_.libraryName = Text("the library name");
    }

    void ReadClass() {
        std::size_t at = pos_;
        const uint8_t kind = RecordKind("the class record");
        if (kind != uint8_t(Record::ClassWithMembersAndTypes))
            Fail(at, "record kind ", int(kind), " (", RecordName(kind), ") where the class record belongs");
        const int32_t id = Int32("the class record");
        // Checked before Define, so that a wrong root is reported as that and not as a duplicate
        // id.
        if (id != rootId_) Fail(at, "the class record has id ", id, " but the header names ", rootId_, " as the root");
        Define(at, id, Kind::Class);
        at = pos_;
        object_.className = Text("the class name");
        if (object_.className != shape_.className)
            Fail(at, "the class is '", object_.className, "', not '", shape_.className, "'");
        at = pos_;
        const int32_t count = Int32("the member count");
        if (count < 0 || std::size_t(count) != shape_.members.size())
            Fail(at, "the class has ", count, " members, not ", shape_.members.size());
        object_.members.reserve(shape_.members.size());
        // The stream lists all the names, then all the types, then the type details, so the shape
        // is walked three times instead of once per member.
        for (const auto& want : shape_.members) {
            at = pos_;
            std::string name = Text("a member name");
            if (name != want.name)
                Fail(at, "member ", object_.members.size() + 1, " is '", name, "', not '", want.name, "'");
            // The empty value is a null string whatever the member's type, because that is the
            // variant's first alternative. ReadValue or ResolveArrays gives it the right one.
            object_.members.push_back({std::move(name), {}});
        }
        for (const auto& want : shape_.members) {
            at = pos_;
            const uint8_t type = Byte("the member types");
            const uint8_t expected = uint8_t(ExpectedBinaryType(want.type));
            if (type != expected)
                Fail(at, "member '", want.name, "' has binary type ", int(type), ", not ", int(expected), " (",
                     NrbfTypeName(want.type), ")");
        }
        for (const auto& want : shape_.members) {
            // A string has no detail byte in the stream; reading one for it would shift everything
            // that follows.
            if (want.type == NrbfMemberType::String) continue;
            at = pos_;
            const uint8_t prim = Byte("the member type details");
            const uint8_t expected = uint8_t(ExpectedPrimitive(want.type));
            if (prim != expected)
                Fail(at, "member '", want.name, "' has primitive type ", int(prim), ", not ", int(expected), " (",
                     NrbfTypeName(want.type), ")");
        }
        at = pos_;
        const int32_t library = Int32("the class record's library id");
        if (library != libraryId_) Fail(at, "the class names library ", library, ", but the stream's library is ", libraryId_);
    }

    // Single values of all three kinds share the type Primitive, and both array kinds share
    // PrimitiveArray. The detail byte checked through ExpectedPrimitive tells them apart.
    static BinaryType ExpectedBinaryType(NrbfMemberType t) {
        switch (t) {
            case NrbfMemberType::String: return BinaryType::String;
            case NrbfMemberType::Int32:
            case NrbfMemberType::Single:
            case NrbfMemberType::Boolean: return BinaryType::Primitive;
            case NrbfMemberType::Int32Array:
            case NrbfMemberType::BooleanArray: return BinaryType::PrimitiveArray;
        }
        return BinaryType::Object;
    }
    // An array gives the same code as its element type. Strings end at Null, which ReadClass
    // doesn't compare, since it skips them.
    static Primitive ExpectedPrimitive(NrbfMemberType t) {
        switch (t) {
            case NrbfMemberType::Int32:
            case NrbfMemberType::Int32Array: return Primitive::Int32;
            case NrbfMemberType::Single: return Primitive::Single;
            case NrbfMemberType::Boolean:
            case NrbfMemberType::BooleanArray: return Primitive::Boolean;
            case NrbfMemberType::String: break;
        }
        return Primitive::Null;
    }

    // Reads the value of member i at the cursor. Numbers and bools are stored bare, while strings
    // and arrays start with a record kind that may also say null or refer to another object.
    void ReadValue(std::size_t i) {
        const NrbfMemberInfo& want = shape_.members[i];
        NrbfValue& value = object_.members[i].value;
        const std::size_t at = pos_;
        switch (want.type) {
            case NrbfMemberType::Int32: value = Int32(want.name); return;
            // The four bytes are the float's bit pattern, not a number to convert: 00 00 80 3F
            // reads as 0x3F800000, which is 1.0f.
            case NrbfMemberType::Single: value = std::bit_cast<float>(Int32(want.name)); return;
            case NrbfMemberType::Boolean: value = Bool(want.name); return;
            case NrbfMemberType::String: {
                const uint8_t kind = RecordKind(want.name);
                if (kind == uint8_t(Record::ObjectNull)) {
                    value = NrbfText{};
                } else if (kind == uint8_t(Record::BinaryObjectString)) {
                    const int32_t id = Int32(want.name);
                    // Recorded at the position of the record kind, so an error about the id points
                    // to the start of the string record.
                    Define(at, id, Kind::String);
                    std::string text = Text(want.name);
                    // Copies the text for later references before the next line moves it away;
                    // swapping the two lines would store a moved-from string.
                    strings_.emplace(id, text);
                    value = NrbfText{std::move(text)};
                } else if (kind == uint8_t(Record::MemberReference)) {
                    const int32_t id = Int32(want.name);
                    // strings_ holds just the strings of earlier members, so a string reference
                    // can point backwards but not forwards. With equal texts in members 1 and 4,
                    // the second may be a reference to the id of the first.
                    const auto it = strings_.find(id);
                    if (it == strings_.end()) {
                        // defined_ also knows the library and the class, which lets the message
                        // tell a wrong kind of object from an unknown id.
                        if (defined_.count(id)) Fail(at, "member '", want.name, "' refers to object ", id, ", which is not a string");
                        Fail(at, "member '", want.name, "' refers to object ", id, ", which no earlier string defines");
                    }
                    value = NrbfText{it->second};
                } else {
                    Fail(at, "member '", want.name, "': record kind ", int(kind), " (", RecordName(kind),
                         ") where a string, a null or a reference belongs");
                }
                return;
            }
            case NrbfMemberType::Int32Array:
            case NrbfMemberType::BooleanArray: {
                const uint8_t kind = RecordKind(want.name);
                if (kind == uint8_t(Record::ObjectNull)) {
                    // Built in place: assigning an empty temporary makes GCC 12 at -O2
                    // warn that the vector it never holds may be read uninitialised.
                    if (want.type == NrbfMemberType::Int32Array) value.emplace<NrbfInts>(std::nullopt);
                    else value.emplace<NrbfBools>(std::nullopt);
                } else if (kind == uint8_t(Record::MemberReference)) {
                    const int32_t id = Int32(want.name);
                    if (id == 0) Fail(at, "member '", want.name, "' refers to object id 0, which names no object");
                    // The array itself comes after the members, so the value stays a null string
                    // until ResolveArrays replaces it. Two members may name one id: arrayRefs_
                    // then has two entries and referenced_ one.
                    arrayRefs_.push_back({i, id});
                    referenced_.insert(id);
                } else {
                    Fail(at, "member '", want.name, "': record kind ", int(kind), " (", RecordName(kind),
                         ") where a reference to an array or a null belongs");
                }
                return;
            }
        }
    }

    // Accepts int and bool arrays in any order until the end record. Each needs a fresh id that a
    // member refers to, so there can't be more arrays than array members. A stream that stops
    // without the end record fails when the next kind is read.
    void ReadReferencedObjects() {
        for (;;) {
            const std::size_t at = pos_;
            const uint8_t kind = RecordKind("the record after the members");
            if (kind == uint8_t(Record::MessageEnd)) return;
            if (kind != uint8_t(Record::ArraySinglePrimitive))
                Fail(at, "record kind ", int(kind), " (", RecordName(kind), ") is not part of a saved record");
            const int32_t id = Int32("an array record");
            // referenced_ is complete by now, because all members were read first. Define runs
            // before the result is tested, so an id already taken is reported as a duplicate.
            const auto ref = referenced_.find(id);
            Define(at, id, Kind::Array);
            if (ref == referenced_.end()) Fail(at, "array ", id, " is not referenced by any member");
            const std::size_t lengthAt = pos_;
            const int32_t length = Int32("an array length");
            // Must come before the cast to size_t, which would turn -1 into a huge length and give
            // a misleading message.
            if (length < 0) Fail(lengthAt, "array ", id, " has a negative length ", length);
            if (std::size_t(length) > shape_.maxArrayLength)
                Fail(lengthAt, "array ", id, " has ", length, " elements, more than the ", shape_.maxArrayLength, " allowed");
            const std::size_t primAt = pos_;
            const uint8_t prim = Byte("an array's element type");
            if (prim == uint8_t(Primitive::Int32)) {
                // Checks the whole block before reserving memory, so a cut-off array fails at
                // once: 10 elements need 40 bytes. A length of 0 passes and gives an empty array,
                // which is not the same as null.
                Need(std::size_t(length) * 4, "an int array");
                std::vector<int32_t> values;
                values.reserve(std::size_t(length));
                for (int32_t k = 0; k < length; ++k) values.push_back(Int32("an int array"));
                arrays_.emplace(id, std::move(values));
            } else if (prim == uint8_t(Primitive::Boolean)) {
                // Each bool takes a whole byte in the stream, though std::vector<bool> packs them
                // in memory.
                Need(std::size_t(length), "a bool array");
                std::vector<bool> values;
                values.reserve(std::size_t(length));
                for (int32_t k = 0; k < length; ++k) values.push_back(Bool("a bool array element"));
                arrays_.emplace(id, std::move(values));
            } else {
                Fail(primAt, "array ", id, " holds primitive type ", int(prim), "; only int and bool arrays belong here");
            }
        }
    }

    // Runs after the end record, when arrays_ is full, and replaces the placeholder of each noted
    // member. Members that were null have no entry here and keep their null.
    void ResolveArrays() {
        for (const ArrayRef& ref : arrayRefs_) {
            const NrbfMemberInfo& want = shape_.members[ref.member];
            const auto it = arrays_.find(ref.id);
            if (it == arrays_.end()) {
                // The id exists but belongs to the library, the class or a string.
                if (defined_.count(ref.id)) Fail(pos_, "member '", want.name, "' refers to object ", ref.id, ", which is not an array");
                Fail(pos_, "member '", want.name, "' refers to object ", ref.id, ", which the stream never defines");
            }
            NrbfValue& value = object_.members[ref.member].value;
            if (want.type == NrbfMemberType::Int32Array) {
                // ReadReferencedObjects stores an array by its own element type without looking at
                // who refers to it, so the match with the member's declared type is made here.
                const auto* ints = std::get_if<std::vector<int32_t>>(&it->second);
                if (!ints) Fail(pos_, "member '", want.name, "' is an int array but refers to bool array ", ref.id);
                // Copied, not moved: another member may refer to the same array and would
                // otherwise get an emptied one.
                value = NrbfInts{*ints};
            } else {
                const auto* bools = std::get_if<std::vector<bool>>(&it->second);
                if (!bools) Fail(pos_, "member '", want.name, "' is a bool array but refers to int array ", ref.id);
                value = NrbfBools{*bools};
            }
        }
    }

    std::span<const uint8_t> in_;
    // Offset of the next unread byte, and the position that error messages are built from.
    std::size_t pos_ = 0;
    const NrbfShape& shape_;
    NrbfObject object_;
    int32_t rootId_ = 0;
    int32_t libraryId_ = 0;
    // Every id seen so far with its kind; it catches duplicates and helps to explain bad
    // references.
    std::map<int32_t, Kind> defined_;
    std::map<int32_t, std::string> strings_;
    // Ids that array members ask for, used to refuse arrays nobody refers to.
    std::set<int32_t> referenced_;
    std::vector<ArrayRef> arrayRefs_;
    // Arrays by id, each holding ints or bools as the stream declared them.
    std::map<int32_t, ArrayValue> arrays_;
};

}  // namespace

NrbfReader::Result NrbfReader::Read(std::span<const uint8_t> bytes, const NrbfShape& shape) {
    Result result;
    try {
        // The assignment happens after the whole stream has been accepted, so a failure halfway
        // leaves no partly filled object in the result. Other exceptions, such as running out of
        // memory, pass through to the caller.
        result.object = Reader(bytes, shape).Read();
    } catch (const Malformed& m) {
        result.error = m.what;
    }
    return result;
}

// Applies the same test as strings in a stream, without the length limit, so text that fails here
// would also be refused by Read. Empty text passes.
bool NrbfReader::IsText(std::string_view text) {
    return IsUtf8(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
