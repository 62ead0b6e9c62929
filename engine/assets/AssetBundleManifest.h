#pragma once
// AssetBundleManifest: the data asset "AssetBundleManifest" of the main bundle, listing every
// bundle with its direct dependencies (in the order they are loaded) and all of its transitive
// ones. Written by the bundle packer.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Engine {

struct AssetBundleManifestEntry {
    std::string name;
    std::vector<std::string> dependencies;
    std::vector<std::string> allDependencies;
};

class AssetBundleManifest : public DataAsset {
public:
    std::vector<AssetBundleManifestEntry> bundles;

    std::vector<std::string> GetAllAssetBundles() const;
    // The direct dependencies of `bundle` (exact name); none for a bundle the manifest lacks.
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    const AssetBundleManifestEntry* Find(std::string_view bundle) const;
};

} // namespace Engine
