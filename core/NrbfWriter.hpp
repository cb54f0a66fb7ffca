#pragma once
// Writes one object as a complete binary serialisation stream: header, the
// library, the class record with member names and types, the member values
// (primitives inline, strings as string records, arrays by reference), the
// referenced arrays and the end record.
#include <cstdint>
#include <vector>

#include "core/NrbfObject.hpp"

class NrbfWriter {
public:
    static std::vector<uint8_t> Write(const NrbfObject& object);
};
