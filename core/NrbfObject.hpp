#pragma once
// One object of the binary serialisation stream that saved games hold: a class
// record whose members are strings, 32-bit ints, 32-bit floats, bools and
// one-dimensional int and bool arrays. Strings and arrays may be null, as the
// stream can say so for any reference member.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class NrbfMemberType : uint8_t { String = 0, Int32 = 1, Single = 2, Boolean = 3, Int32Array = 4, BooleanArray = 5 };

using NrbfText = std::optional<std::string>;
using NrbfInts = std::optional<std::vector<int32_t>>;
using NrbfBools = std::optional<std::vector<bool>>;
// The alternative's index is the NrbfMemberType of the value.
using NrbfValue = std::variant<NrbfText, int32_t, float, bool, NrbfInts, NrbfBools>;

inline NrbfMemberType TypeOf(const NrbfValue& v) { return static_cast<NrbfMemberType>(v.index()); }
const char* NrbfTypeName(NrbfMemberType t);

struct NrbfMember {
    std::string name;
    NrbfValue value;
    friend bool operator==(const NrbfMember&, const NrbfMember&) = default;
};

struct NrbfObject {
    std::string className;
    // The display name of the library the class comes from.
    std::string libraryName;
    std::vector<NrbfMember> members;
    friend bool operator==(const NrbfObject&, const NrbfObject&) = default;
};

struct NrbfMemberInfo {
    std::string name;
    NrbfMemberType type;
};

// What a reader accepts: exactly this class with exactly these members, in this
// order, and nothing longer than the limits (a stream is outside input).
struct NrbfShape {
    std::string className;
    std::vector<NrbfMemberInfo> members;
    std::size_t maxStringBytes = 4096;
    std::size_t maxArrayLength = 1024;
};
