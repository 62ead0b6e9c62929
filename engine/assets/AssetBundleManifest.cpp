/*
 * Answers dependency questions from lists stored in the manifest, by a linear search on the bundle
 * name.
 */
#include "engine/assets/AssetBundleManifest.h"

namespace Engine {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const AssetBundleManifestEntry& entry : bundles) {
        names.push_back(entry.name);
    }
    return names;
}

// The pointer refers into bundles, so changing that vector can invalidate it.
const AssetBundleManifestEntry* AssetBundleManifest::Find(std::string_view bundle) const {
    for (const AssetBundleManifestEntry& entry : bundles) {
        if (entry.name == bundle) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const AssetBundleManifestEntry* entry = Find(bundle);
    // An unknown bundle and one without dependencies look the same to the caller.
    return entry ? entry->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    const AssetBundleManifestEntry* entry = Find(bundle);
    // Returns the stored transitive list; nothing is walked or recomputed here.
    return entry ? entry->allDependencies : std::vector<std::string>{};
}

} // namespace Engine
