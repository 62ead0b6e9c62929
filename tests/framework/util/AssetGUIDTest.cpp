#include "framework/util/AssetGUID.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/util/AssetGUIDReference.h"

namespace Korvo {
namespace {

class MapAsset : public AssetGUID {};
class FlagAsset : public AssetGUID {};

template <class T>
T& WithGuid(T& asset, const std::string& guid) {
    asset.guid = guid;
    return asset;
}

TEST(AssetGUIDTest, DifferentClassesWithTheSameGuidAreEqualOnlyByGuid) {
    MapAsset map;
    FlagAsset flag;
    WithGuid(map, "5e1f");
    WithGuid(flag, "5e1f");

    EXPECT_FALSE(map.Equals(&flag));
    EXPECT_FALSE(flag.Equals(&map));
    EXPECT_TRUE(AssetGUID::GuidsEqual(&map, &flag));
    EXPECT_TRUE(map == flag);
    EXPECT_FALSE(map != flag);
}

TEST(AssetGUIDTest, GeneralEqualityNeedsTheSameClassAndGuidOrTheSameObject) {
    MapAsset a;
    MapAsset b;
    MapAsset c;
    WithGuid(a, "1");
    WithGuid(b, "1");
    WithGuid(c, "2");

    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_TRUE(a != c);
    EXPECT_FALSE(AssetGUID::GuidsEqual(&a, &c));
}

TEST(AssetGUIDTest, AbsentAssetsAreEqualOnlyToEachOther) {
    MapAsset blank; // an empty guid is still a present asset
    EXPECT_TRUE(AssetGUID::GuidsEqual(nullptr, nullptr));
    EXPECT_FALSE(AssetGUID::GuidsEqual(&blank, nullptr));
    EXPECT_FALSE(AssetGUID::GuidsEqual(nullptr, &blank));
}

TEST(AssetGUIDTest, HashIsTheIdentityNotTheGuid) {
    MapAsset a;
    MapAsset b;
    WithGuid(a, "same");
    WithGuid(b, "same");
    const std::size_t before = a.GetHashCode();

    a.guid = "changed";

    EXPECT_EQ(a.GetHashCode(), before);
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}

TEST(AssetGUIDTest, ReferenceCarriesItsIdentifier) {
    const AssetGUIDReference<MapAsset> reference("a1b2");
    const std::string& identifier = reference;
    EXPECT_EQ(identifier, "a1b2");
    EXPECT_EQ(reference.ToString(), "a1b2");
    EXPECT_EQ(AssetGUIDReference<FlagAsset>().ToString(), "");
}

} // namespace
} // namespace Korvo
