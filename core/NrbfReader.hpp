#pragma once
// Reads one object of an expected shape from a binary serialisation stream and
// accepts nothing else: the header of version 1.0, one library (any name), the
// one class record with exactly the expected name, member names and types, the
// member values (strings as string records, nulls or references back to an
// earlier string; arrays as references to single-primitive array records that
// follow), and the end record. Every length and id is checked against the
// bytes actually there, so a crafted stream can neither read past its end nor
// make the reader allocate more than the stream holds.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/NrbfObject.hpp"

class NrbfReader {
public:
    struct Result {
        std::optional<NrbfObject> object;
        // Why the stream was refused, with the byte offset; empty on success.
        std::string error;
        explicit operator bool() const { return object.has_value(); }
    };

    // Reads from the start of bytes; whatever follows the end record is not looked at.
    static Result Read(std::span<const uint8_t> bytes, const NrbfShape& shape);
    // Whether a string would be accepted as text: strict UTF-8.
    static bool IsText(std::string_view text);
};
