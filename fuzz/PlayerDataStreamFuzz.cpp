// libFuzzer target for the reader of the stored player record: any bytes must be
// either refused with a reason or read as a record that writes back to a stream
// reading as the same record. Built and run by fuzz/run.sh.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/NrbfReader.hpp"
#include "core/NrbfWriter.hpp"
#include "core/PlayerData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto read = NrbfReader::Read(std::span<const uint8_t>(data, size), PlayerData::Shape());
    if (!read) {
        if (read.error.empty()) __builtin_trap();  // refused without saying why
        return 0;
    }
    const auto record = PlayerData::FromObject(*read.object);
    if (!record) __builtin_trap();  // accepted a stream of another shape
    const auto bytes = NrbfWriter::Write(record->ToObject());
    const auto again = NrbfReader::Read(bytes, PlayerData::Shape());
    if (!again) __builtin_trap();
    const auto second = PlayerData::FromObject(*again.object);
    // Compared as bytes: a NaN float equals itself only there.
    if (!second || NrbfWriter::Write(second->ToObject()) != bytes) __builtin_trap();
    return 0;
}
