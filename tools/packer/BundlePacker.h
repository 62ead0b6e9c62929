#pragma once
// BundlePacker: packs a content folder into asset bundles as the layout file declares.
//
// The layout file (content/Bundles.json) lists every bundle with the content folders or scene
// files it holds:
//   {"bundles": [{"name": "settings", "folders": ["Resources/Libraries"]},
//                {"name": "alwaysloaded_scenes_globals", "scenes": ["Scenes/Globals.json"]}]}
// A folder's files keep their paths below the folder; a scene file "Scenes/Globals.json" is
// stored as "Globals.scene". A bundle's direct dependencies are the other bundles its scene and
// JSON files refer to ({"bundle": name, ...}, "pathToAssetBundle", "pathToSceneBundle"); the
// main bundle "AssetBundles" holds the manifest
// "AssetBundleManifest.json" with every bundle's direct and transitive dependencies. A bundle
// file is rewritten only when its bytes change, so that an incremental build leaves the rest
// alone.

#include <filesystem>
#include <string>
#include <vector>

namespace Tools {

struct PackedBundle {
    std::string name;
    bool isSceneBundle = false;
    std::vector<std::string> dependencies;
    std::vector<std::string> allDependencies;
};

class BundlePacker {
public:
    static constexpr const char* MainBundleName = "AssetBundles";

    // Packs `contentDir` by `layoutFile` into `outputDir` (created if needed). Raises
    // std::runtime_error naming the file at fault: a malformed layout, a bundle name that is not a
    // lower-case file name, a folder or scene that does not exist or leaves the content folder,
    // a scene file that is not JSON, a reference to an undeclared bundle, a dependency cycle.
    static std::vector<PackedBundle> Pack(const std::filesystem::path& contentDir, const std::filesystem::path& layoutFile,
                                          const std::filesystem::path& outputDir);

    // The bundle names `layoutFile` declares, in order (for the build's list of outputs).
    static std::vector<std::string> BundleNames(const std::filesystem::path& layoutFile);
};

} // namespace Tools
