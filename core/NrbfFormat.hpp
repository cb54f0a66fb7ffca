#pragma once
// Record kinds and type codes of the binary serialisation stream, as the
// published format numbers them; writer and reader share them.
#include <cstdint>

struct NrbfFormat {
    enum class Record : uint8_t {
        SerializedStreamHeader = 0,
        ClassWithId = 1,
        SystemClassWithMembers = 2,
        ClassWithMembers = 3,
        SystemClassWithMembersAndTypes = 4,
        ClassWithMembersAndTypes = 5,
        BinaryObjectString = 6,
        BinaryArray = 7,
        MemberPrimitiveTyped = 8,
        MemberReference = 9,
        ObjectNull = 10,
        MessageEnd = 11,
        BinaryLibrary = 12,
        ObjectNullMultiple256 = 13,
        ObjectNullMultiple = 14,
        ArraySinglePrimitive = 15,
        ArraySingleObject = 16,
        ArraySingleString = 17,
        MethodCall = 21,
        MethodReturn = 22,
    };

    enum class BinaryType : uint8_t {
        Primitive = 0,
        String = 1,
        Object = 2,
        SystemClass = 3,
        Class = 4,
        ObjectArray = 5,
        StringArray = 6,
        PrimitiveArray = 7,
    };

    enum class Primitive : uint8_t {
        Boolean = 1,
        Byte = 2,
        Char = 3,
        Decimal = 5,
        Double = 6,
        Int16 = 7,
        Int32 = 8,
        Int64 = 9,
        SByte = 10,
        Single = 11,
        TimeSpan = 12,
        DateTime = 13,
        UInt16 = 14,
        UInt32 = 15,
        UInt64 = 16,
        Null = 17,
        String = 18,
    };

    // The root object and the one library take the first two ids; strings and
    // arrays follow from 3 in order of first appearance.
    static constexpr int32_t kRootId = 1;
    static constexpr int32_t kLibraryId = 2;
    static constexpr int32_t kFirstFreeId = 3;
    static constexpr int32_t kHeaderId = -1;
    static constexpr int32_t kMajorVersion = 1;
    static constexpr int32_t kMinorVersion = 0;
};
