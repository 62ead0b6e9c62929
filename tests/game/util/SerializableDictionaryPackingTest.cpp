#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/serialization/FormatError.h"
#include "framework/util/BytePacking.h"
#include "game/util/SerializableDictionary.h"

namespace {

struct Tally {
    static constexpr std::string_view TypeName = "Tally";
    std::int32_t played = 0;
    std::int32_t best = 0;
    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("played", value.played);
        visitor("best", value.best);
    }
};

struct Holder {
    static constexpr std::string_view TypeName = "Holder";
    SerializableDictionary<std::string, Tally> tallies;
    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("tallies", value.tallies);
    }
};

TEST(SerializableDictionaryPacking, APackedTableComesBackFieldForFieldAndAnswersLookups) {
    Holder holder;
    for (int i = 0; i < 20; ++i) {
        holder.tallies.Add("mode" + std::to_string(i), Tally{i, i * 10});
    }
    holder.tallies.Remove("mode3");
    holder.tallies.Remove("mode7");

    const std::vector<std::uint8_t> bytes = Korvo::BytePacking::Pack(holder);
    const Holder restored = Korvo::BytePacking::Unpack<Holder>(bytes);

    const auto& a = holder.tallies;
    const auto& b = restored.tallies;
    EXPECT_EQ(b._Buckets, a._Buckets);
    EXPECT_EQ(b._HashCodes, a._HashCodes);
    EXPECT_EQ(b._Next, a._Next);
    EXPECT_EQ(b._Count, a._Count);
    EXPECT_EQ(b._Version, a._Version);
    EXPECT_EQ(b._FreeList, a._FreeList);
    EXPECT_EQ(b._FreeCount, a._FreeCount);
    EXPECT_EQ(b._Keys, a._Keys);
    EXPECT_EQ(b.Count(), 18);
    EXPECT_EQ(b["mode12"].best, 120);
    EXPECT_FALSE(b.ContainsKey("mode3"));
}

TEST(SerializableDictionaryPacking, TheStoredTypeNamesFollowTheGenericForm) {
    using Table = SerializableDictionary<std::string, Tally>;
    EXPECT_EQ(Table::TypeName,
              "SerializableDictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089],[Tally, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
              "PublicKeyToken=null]]");
    Holder holder;
    holder.tallies.Add("a", Tally{1, 2});
    const std::vector<std::uint8_t> bytes = Korvo::BytePacking::Pack(holder);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("System.Collections.Generic.GenericEqualityComparer`1"), std::string::npos);
    EXPECT_NE(text.find("_FreeCount"), std::string::npos);
}

} // namespace
