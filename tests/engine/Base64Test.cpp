/*
 * Sends byte vectors through engine::Base64Encode and the resulting text back through
 * engine::Base64Decode, whose answer is an optional that is empty for refused text. Known pairs
 * and a sweep over the lengths 0 to 256 fix what must be accepted. A table of broken texts fixes
 * what must be refused instead of being decoded in part.
 */
#include "engine/Base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

struct Vector {
    const char* plain;
    const char* encoded;
};

class Base64Rfc4648 : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64Rfc4648, EncodesAndDecodes) {
    const auto& v = GetParam();
    EXPECT_EQ(engine::Base64Encode(Bytes(v.plain)), v.encoded);
    const auto decoded = engine::Base64Decode(v.encoded);
    // The empty text is a valid input: it must give a present but empty vector, so presence is
    // checked apart from content.
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Bytes(v.plain));
}

INSTANTIATE_TEST_SUITE_P(Section10, Base64Rfc4648,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"}));

TEST(Base64Test, UsesPlusAndSlashForTheLastTwoDigits) {
    // The 24 bits of FB EF FF split into the digits 62, 62, 63, 63.
    const std::vector<uint8_t> bytes{0xFB, 0xEF, 0xFF};
    EXPECT_EQ(engine::Base64Encode(bytes), "++//");
    EXPECT_EQ(engine::Base64Decode("++//"), bytes);
}

TEST(Base64Test, EveryByteValueAndTailLengthRoundTrips) {
    std::vector<uint8_t> all(256);
    // Counting down from 255 puts each byte value once into the full length.
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(255 - i);
    for (size_t len = 0; len <= all.size(); len += 1) {
        const std::vector<uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(len));
        const std::string text = engine::Base64Encode(part);
        // Each started group of three bytes costs four characters: 4 bytes give (4 + 2) / 3 * 4 =
        // 8.
        ASSERT_EQ(text.size(), (len + 2) / 3 * 4) << len;
        const auto back = engine::Base64Decode(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, part) << text;
    }
}

// The parameter is a std::string because one input holds a zero byte, which would cut a C string
// short.
class Base64Malformed : public ::testing::TestWithParam<std::string> {};

TEST_P(Base64Malformed, IsRefused) { EXPECT_FALSE(engine::Base64Decode(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, Base64Malformed,
    ::testing::Values(std::string("Z"), std::string("Zg"), std::string("Zg="), std::string("Zm9vY"),  // length
                      std::string("Zg=a"), std::string("Z==="), std::string("===="), std::string("Zg==Zg=="),
                      std::string("Zm=v"),                                        // padding in the wrong place
                      std::string("Zh=="), std::string("Zm9="),                   // leftover bits not zero
                      std::string("Zm9v\n"), std::string(" Zm9"), std::string("Z m9"),  // whitespace
                      std::string("Zm9-"), std::string("Zm9_"),                   // URL-safe alphabet
                      std::string("Zm9\xC3"), std::string("Zm\0v", 4), std::string("Zm9.")));

}  // namespace
