#include "framework/util/BytePacking.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/FormatError.h"

namespace BytePackingTestTypes {

using Engine::Serialization::DateTime;
using Engine::Serialization::DateTimeKind;

enum class Region : std::int32_t { Europe = 0, Asia = 3 };
constexpr std::string_view DescribeEnum(Region) { return "GameModes.Region"; }

struct Tally {
    static constexpr std::string_view TypeName = "Tally";
    std::int32_t correct = 0;
    std::int32_t wrong = 0;
    std::int32_t best = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("correct", value.correct);
        visitor("wrong", value.wrong);
        visitor("best", value.best);
    }
    bool operator==(const Tally&) const = default;
};

// A dictionary kept as parallel arrays of keys and values.
struct TallyTable {
    static constexpr std::string_view TypeName = "TallyTable";
    std::vector<std::string> keys;
    std::vector<Tally> values;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("keys", value.keys);
        visitor("values", value.values);
    }
    bool operator==(const TallyTable&) const = default;
};

struct SaveRecord {
    static constexpr std::string_view TypeName = "SaveRecord";
    std::int32_t livesRemaining = 3;
    std::int64_t score = 0;
    float volume = 1;
    bool adsRemoved = false;
    std::string playerName;
    std::optional<std::string> language;
    DateTime lastPlayed;
    Region region = Region::Europe;
    TallyTable tallies;
    std::shared_ptr<Tally> best;
    std::shared_ptr<Tally> latest;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("livesRemaining", value.livesRemaining);
        visitor("score", value.score);
        visitor("volume", value.volume);
        visitor("adsRemoved", value.adsRemoved);
        visitor("playerName", value.playerName);
        visitor("language", value.language);
        visitor("lastPlayed", value.lastPlayed);
        visitor("region", value.region);
        visitor("tallies", value.tallies);
        visitor("best", value.best);
        visitor("latest", value.latest);
    }
};

struct Score {
    static constexpr std::string_view TypeName = "Score";
    std::int32_t points = 0;
    std::string name;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("points", value.points);
        visitor("name", value.name);
    }
};

// Two classes of one shape, and holders of each.
template <const char* Name>
struct Named {
    static constexpr std::string_view TypeName = Name;
    std::int32_t value = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& self) {
        visitor("value", self.value);
    }
};
inline constexpr char TrustedName[] = "Trusted";
inline constexpr char ForeignName[] = "Foreign";

template <class Item>
struct Holder {
    static constexpr std::string_view TypeName = "Holder";
    std::shared_ptr<Item> item;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("item", value.item);
    }
};

} // namespace BytePackingTestTypes

namespace Korvo {
namespace {

using namespace BytePackingTestTypes;
using Engine::Serialization::FormatError;
using Bytes = std::vector<std::uint8_t>;

SaveRecord SampleRecord() {
    SaveRecord record;
    record.livesRemaining = 2;
    record.score = 123456789012;
    record.volume = 0.75f;
    record.adsRemoved = true;
    record.playerName = "Zoë";
    record.lastPlayed = {638'400'000'000'000'000, DateTimeKind::Local};
    record.region = Region::Asia;
    record.tallies.keys = {"capitals", "flags"};
    record.tallies.values = {{10, 2, 7}, {4, 4, 3}};
    record.best = std::make_shared<Tally>(Tally{9, 0, 9});
    record.latest = record.best;
    return record;
}

void ExpectSame(const SaveRecord& a, const SaveRecord& b) {
    EXPECT_EQ(a.livesRemaining, b.livesRemaining);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.volume, b.volume);
    EXPECT_EQ(a.adsRemoved, b.adsRemoved);
    EXPECT_EQ(a.playerName, b.playerName);
    EXPECT_EQ(a.language, b.language);
    EXPECT_EQ(a.lastPlayed, b.lastPlayed);
    EXPECT_EQ(a.region, b.region);
    EXPECT_EQ(a.tallies, b.tallies);
    ASSERT_EQ(a.best == nullptr, b.best == nullptr);
    if (a.best) {
        EXPECT_EQ(*a.best, *b.best);
    }
    EXPECT_EQ(a.best == a.latest, b.best == b.latest);
}

TEST(BytePackingTest, PackWritesTheGameTypesInTheGameLibrary) {
    // Worked out by hand from [MS-NRBF]: header (2.6.1), BinaryLibrary (2.6.2),
    // ClassWithMembersAndTypes (2.3.2.1), the untyped Int32, BinaryObjectString (2.5.7),
    // MessageEnd (2.6.3).
    const std::string_view library = BytePacking::GameLibrary;
    Bytes expected = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                      0x0C, 2, 0, 0, 0, static_cast<std::uint8_t>(library.size())};
    expected.insert(expected.end(), library.begin(), library.end());
    const Bytes rest = {0x05, 1, 0, 0, 0, 5, 'S', 'c', 'o', 'r', 'e', 2, 0, 0, 0,
                        6, 'p', 'o', 'i', 'n', 't', 's', 4, 'n', 'a', 'm', 'e',
                        0x00, 0x01, 0x08, 2, 0, 0, 0,
                        7, 0, 0, 0,
                        0x06, 3, 0, 0, 0, 3, 'A', 'd', 'a',
                        0x0B};
    expected.insert(expected.end(), rest.begin(), rest.end());

    EXPECT_EQ(library, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(BytePacking::Pack(Score{7, "Ada"}), expected);
    const Score read = BytePacking::Unpack<Score>(expected);
    EXPECT_EQ(read.points, 7);
    EXPECT_EQ(read.name, "Ada");
}

TEST(BytePackingTest, UnpackIsTheExactInverseOfPack) {
    const SaveRecord original = SampleRecord();
    const Bytes bytes = BytePacking::Pack(original);
    const SaveRecord copy = BytePacking::Unpack<SaveRecord>(bytes);

    ExpectSame(copy, original);
    EXPECT_EQ(copy.best, copy.latest);
    EXPECT_EQ(BytePacking::Pack(copy), bytes);

    SaveRecord sparse;
    sparse.language = "";
    const SaveRecord sparseCopy = BytePacking::Unpack<SaveRecord>(BytePacking::Pack(sparse));
    ExpectSame(sparseCopy, sparse);
    EXPECT_EQ(sparseCopy.best, nullptr);
}

TEST(BytePackingTest, EveryProperPrefixFailsCleanly) {
    const Bytes bytes = BytePacking::Pack(SampleRecord());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(BytePacking::Unpack<SaveRecord>(prefix), FormatError) << length;
    }
}

TEST(BytePackingTest, CorruptedBytesFailCleanlyOrGiveARecordThatPacksAgain) {
    const Bytes bytes = BytePacking::Pack(SampleRecord());
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (const std::uint8_t mask : {0x01, 0x10, 0xFF}) {
            Bytes corrupted = bytes;
            corrupted[i] ^= mask;
            try {
                const SaveRecord record = BytePacking::Unpack<SaveRecord>(corrupted);
                ++accepted;
                const Bytes again = BytePacking::Pack(record);
                EXPECT_EQ(BytePacking::Pack(BytePacking::Unpack<SaveRecord>(again)), again)
                    << "byte " << i;
            } catch (const FormatError&) {
            }
        }
    }
    // Flips inside values (numbers, text) leave valid records; the rest are refused.
    EXPECT_GT(accepted, 0u);
    EXPECT_LT(accepted, bytes.size() * 3);
}

TEST(BytePackingTest, OnlyTypesTheExpectedTypeCanHoldAreBuilt) {
    using Trusted = Named<TrustedName>;
    using Foreign = Named<ForeignName>;
    Holder<Foreign> foreign;
    foreign.item = std::make_shared<Foreign>(Foreign{41});
    const Bytes bytes = BytePacking::Pack(foreign);

    EXPECT_THROW(BytePacking::Unpack<Holder<Trusted>>(bytes), FormatError);

    const BytePacking::CustomUnpackBinder toTrusted =
        [](const Engine::Serialization::TypeIdentity& stored)
        -> std::optional<Engine::Serialization::TypeIdentity> {
        if (stored.typeName == "Foreign") {
            return Engine::Serialization::TypeIdentity{stored.library, "Trusted"};
        }
        return stored;
    };
    EXPECT_EQ(BytePacking::Unpack<Holder<Trusted>>(bytes, toTrusted).item->value, 41);

    // A binder can only choose among the types the expected type can hold.
    const BytePacking::CustomUnpackBinder toScore =
        [](const Engine::Serialization::TypeIdentity& stored)
        -> std::optional<Engine::Serialization::TypeIdentity> {
        if (stored.typeName == "Foreign") {
            return Engine::Serialization::TypeIdentity{stored.library, "Score"};
        }
        return stored;
    };
    EXPECT_THROW(BytePacking::Unpack<Holder<Trusted>>(bytes, toScore), FormatError);
}

TEST(BytePackingTest, HostileCountsFailCleanly) {
    Bytes bytes = BytePacking::Pack(SampleRecord());
    // The keys array: ArraySingleString, its id, then its length.
    const std::size_t at = [&] {
        for (std::size_t i = 0; i + 9 <= bytes.size(); ++i) {
            const bool found =
                bytes[i] == 0x11 && bytes[i + 5] == 2 && bytes[i + 6] == 0 && bytes[i + 9] == 0x06;
            if (found) {
                return i + 5;
            }
        }
        return std::size_t{0};
    }();
    ASSERT_NE(at, 0u);
    for (const std::uint8_t high : {0x7F, 0x00}) {
        bytes[at] = 0xFF;
        bytes[at + 1] = 0xFF;
        bytes[at + 2] = high == 0 ? 0x00 : 0xFF;
        bytes[at + 3] = high;
        EXPECT_THROW(BytePacking::Unpack<SaveRecord>(bytes), FormatError);
    }
}

TEST(BytePackingTest, PackRefusesWhatTheStreamCannotHold) {
    SaveRecord record;
    record.playerName = "\xC3";
    EXPECT_THROW(BytePacking::Pack(record), Engine::ArgumentError);
    record.playerName = "ok";
    record.lastPlayed.ticks = -1;
    EXPECT_THROW(BytePacking::Pack(record), Engine::ArgumentError);
}

} // namespace
} // namespace Korvo
