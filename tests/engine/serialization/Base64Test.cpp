#include "engine/serialization/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/FormatError.h"

namespace Engine::Serialization {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, TestVectorsOfRfc4648Section10) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain));
    }
}

TEST(Base64Test, EveryByteValueAndLengthRoundTrips) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
    }
    EXPECT_EQ(Base64::Encode(bytes).find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::vector<std::uint8_t> prefix(bytes.begin(),
                                               bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string text = Base64::Encode(prefix);
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(Base64::Decode(text), prefix) << "length " << length;
    }
}

TEST(Base64Test, TextThatIsNotCanonicalBase64IsRejected) {
    const std::vector<std::string> invalid = {
        "Zg",        // no padding
        "Zg=",       // short padding
        "Z===",      // three pad characters
        "====",      // only padding
        "Zh==",      // non-zero bits after the last byte
        "Zm9=",      // non-zero bits after the last byte
        "Zg==Zg==",  // padding before the end
        "Zm=v",      // pad character inside a group
        "Zm9v\n",    // whitespace
        "Zm 9v",     // whitespace
        "Zm9-",      // URL-safe alphabet
        "Zm9_",      // URL-safe alphabet
        "Zm9v====",  // a group of padding
        std::string("Zm\0v", 4), // a NUL byte
        "Zm\xC3\xA9",            // non-ASCII
    };
    for (const std::string& text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64::Decode(text), FormatError);
    }
}

} // namespace
} // namespace Engine::Serialization
