#pragma once
// Base64 with the standard alphabet and '=' padding. Stored preference arrays
// are kept in this form, so the decoder is strict: anything another writer
// could not have produced is refused rather than guessed at.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes);

// nullopt for a character outside the alphabet (whitespace included), a length
// that is not a multiple of four, misplaced or excess padding, or leftover bits
// that are not zero (a second spelling of the same bytes).
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
