#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text {

struct DecodedChar {
    char32_t cp;
    std::uint32_t byte;  // offset of its first byte in the decoded string
};

// Decodes UTF-8; each malformed, overlong or surrogate sequence becomes one
// U+FFFD so that a bad byte cannot hide the text after it. Returns how many
// such replacements were made.
std::size_t DecodeUtf8(std::string_view text, std::vector<DecodedChar>& out);

// The longest prefix of `text` of at most `maxBytes` that does not cut a
// UTF-8 sequence in half.
std::string_view TruncateUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace engine::text
