#include "game/util/StableStringComparer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Stored tables depend on these exact values: they are the published FNV-1a 32-bit results.
TEST(StableStringComparerTest, HashIsFnv1aOfTheUtf8Bytes) {
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    const Case cases[] = {
        {"", 0x811c9dc5u},
        {"a", 0xe40c292cu},
        {"foobar", 0xbf9cf968u},
        {"Lisbon", 0x73fe8472u},
        {"Z\xc3\xbcrich", 0xd7007f20u}, // "Zürich"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StableStringComparer::GetHashCode(c.text), static_cast<std::int32_t>(c.hash)) << c.text;
    }
}

TEST(StableStringComparerTest, EqualityIsExactText) {
    EXPECT_TRUE(StableStringComparer::Equals("Oslo", "Oslo"));
    EXPECT_FALSE(StableStringComparer::Equals("Oslo", "oslo"));
    EXPECT_FALSE(StableStringComparer::Equals("Oslo", "Oslo "));
}

} // namespace
