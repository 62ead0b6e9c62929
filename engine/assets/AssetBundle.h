#pragma once
// AssetBundle: one packed bundle file (a zip archive) opened for reading.
//
// An entry's asset name is its path inside the archive without the extension
// ("CountryDataLibrary.json" is the asset "CountryDataLibrary"). A scene bundle holds only
// scenes (entries ending ".scene", scene files as SceneFile reads them); while it is open, each
// of its scenes can be loaded by name through SceneManager. Every other bundle holds assets:
// ".json" entries are data assets (see DataAssets), loaded on first request and owned by the
// bundle until it is destroyed, which releases them (Refs to them read null).
//
// Open bundles are listed by lower-cased name, so that scene files find the assets they refer
// to; two open bundles cannot share a name. Main thread only, but for ReadEntryFromFile.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/AsyncOperation.h"

namespace Engine {

class AssetBundle;

// The request of LoadFromFileAsync: the bundle once done (null when it could not be opened).
class AssetBundleCreateRequest : public AsyncOperation {
public:
    std::unique_ptr<AssetBundle> assetBundle;
    // Why the bundle could not be opened; empty on success.
    std::string error;
};

class AssetBundle {
public:
    // The largest entry read (a bound against damaged or hostile archives).
    static constexpr std::uint64_t MaxEntrySize = 256u * 1024u * 1024u;

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Opens the bundle file, named after the file. Null when it is missing, damaged, holds an
    // entry whose name leaves the archive ("../x", "/x"), mixes scenes with assets, or when an
    // open bundle has the same name; `error` (if given) then says which.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string* error = nullptr);
    // As LoadFromFile, completing at the asynchronous-operations step of the next frame.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);

    // The open bundle called `name` in any case, or null.
    static AssetBundle* FindLoaded(std::string_view name);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();

    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return file; }
    bool IsStreamedSceneAssetBundle() const { return isSceneBundle; }

    // Asset names in archive order (empty for a scene bundle).
    std::vector<std::string> GetAllAssetNames() const;
    // Scene names in archive order (empty for an asset bundle).
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view assetName) const;

    // The data asset `assetName`, loaded once and kept; null when the bundle has no such
    // entry. A malformed asset raises FieldError naming the bundle and entry.
    DataAsset* LoadAsset(std::string_view assetName);
    // Every data asset of the bundle, in archive order.
    std::vector<DataAsset*> LoadAllAssets();
    // The raw bytes of the entry of `assetName` (any kind of asset); an Engine::Exception when
    // it is missing or cannot be read.
    std::string ReadBytes(std::string_view assetName) const;

    // The bytes of the entry at `entryPath` (its path inside the archive, extension included) of
    // the bundle file `file`, read through a handle of its own: callable on any thread, with no
    // bundle open. An Engine::Exception names the file and entry when either is missing, damaged
    // or larger than MaxEntrySize.
    static std::string ReadEntryFromFile(const std::filesystem::path& file, const std::string& entryPath);

private:
    struct Entry {
        std::uint64_t index = 0;
        std::string path;      // inside the archive
        std::string assetName; // path without extension
        bool isScene = false;
        std::unique_ptr<DataAsset> asset; // once loaded
    };
    struct Archive;
    struct SceneSource;

    AssetBundle() = default;
    const Entry* FindEntry(std::string_view assetName) const;
    Entry* FindEntry(std::string_view assetName) {
        return const_cast<Entry*>(static_cast<const AssetBundle&>(*this).FindEntry(assetName));
    }
    std::string ReadEntry(const Entry& entry) const;
    // The name errors use for an entry: "bundle file: entry".
    std::string Describe(const Entry& entry) const;

    std::string name;
    std::filesystem::path file;
    bool isSceneBundle = false;
    std::unique_ptr<Archive> archive;
    std::vector<Entry> entries;
    // Shared with the scene builders this bundle registers, which fail cleanly once it is gone.
    std::shared_ptr<SceneSource> sceneSource;
};

} // namespace Engine
