/*
 * Names each member type in C++ style for the reader's error messages; a value outside the enum
 * gives "?".
 */
#include "core/NrbfObject.hpp"

const char* NrbfTypeName(NrbfMemberType t) {
    switch (t) {
        case NrbfMemberType::String: return "string";
        case NrbfMemberType::Int32: return "int";
        case NrbfMemberType::Single: return "float";
        case NrbfMemberType::Boolean: return "bool";
        case NrbfMemberType::Int32Array: return "int[]";
        case NrbfMemberType::BooleanArray: return "bool[]";
    }
    return "?";
}
