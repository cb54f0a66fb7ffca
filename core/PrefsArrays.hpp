#pragma once
// Int and bool arrays kept in one string preference each, as Base64 of a
// tagged little-endian byte layout (saved games and older installs hold
// exactly this form):
//   int array:  0x01, then 4 bytes per element
//   bool array: 0x02, a 4-byte element count, then the bits 8 to a byte,
//               element i in bit i%8 of byte i/8
// A value that does not decode to that layout reads as an empty array.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PrefsArrays {
public:
    static void SetIntArray(std::string_view key, const std::vector<int>& values);
    static std::vector<int> GetIntArray(std::string_view key);
    // defaultSize copies of defaultValue when the key is absent or malformed.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);

    static void SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

    // The stored text for an array and back; nullopt for a malformed text.
    static std::string EncodeIntArray(const std::vector<int>& values);
    static std::optional<std::vector<int>> DecodeIntArray(std::string_view text);
    static std::string EncodeBoolArray(const std::vector<bool>& values);
    static std::optional<std::vector<bool>> DecodeBoolArray(std::string_view text);

    // Default sizes come from game tables; anything past this is a mistake.
    static constexpr int kMaxDefaultSize = 1 << 16;
};
