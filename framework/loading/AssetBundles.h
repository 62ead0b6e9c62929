#pragma once
// AssetBundles: the loading system's manager of asset bundles. Loads bundles from the content
// root's "AssetBundles" folder with their dependencies (from the manifest in the main bundle
// "AssetBundles"), caches them by lower-cased name, unloads those no longer wanted, and loads
// assets and scenes out of them. When the folder does not exist, bundles are not in use and
// every operation does nothing (returns null, or ends at once without calling back).
//
// Synchronous operations return at once; the ...Async ones are routines to await (or start on
// the registry's driver). Faults raise Engine::Exception with the designed messages, after a
// line on the engine's log that names the file and what is wrong with it. Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/loading/LoadingOperationProgress.h"

namespace Korvo::Loading {

class LoadingSystem;

class AssetBundles {
public:
    using BundleCallback = std::function<void(Engine::AssetBundle*)>;

    explicit AssetBundles(LoadingSystem& parent);
    ~AssetBundles();
    AssetBundles(const AssetBundles&) = delete;
    AssetBundles& operator=(const AssetBundles&) = delete;

    // Whether the content root has the folder "AssetBundles".
    bool isUsingAssetBundles() const;

    // The bundle `name` (cached, or loaded now with its dependencies). `dependeeName` names the
    // bundle that needs it, for diagnostics. A bundle that cannot be loaded raises
    // "An error occurred whilst loading an asset bundle: " + name.
    Engine::AssetBundle* LoadAssetBundle(const std::string& name, const std::string& dependeeName = {});
    Engine::Routine LoadAssetBundleAsync(std::string name, BundleCallback callback, std::string dependeeName = {});

    // Sets the progress to the band's end and loads the manifest's bundle (which caches it).
    void LoadAssetBundleManifest(LoadingOperationProgress progress);
    Engine::Routine LoadAssetBundleManifestAsync(LoadingOperationProgress progress);

    void DoAssetBundleLoading(const std::vector<std::string>& bundlesToLoad, LoadingOperationProgress progress);
    Engine::Routine DoAssetBundleLoadingAsync(std::vector<std::string> bundlesToLoad, LoadingOperationProgress progress);
    // Unloads every cached bundle but the main one, those in the list and their transitive
    // dependencies, with the assets loaded from them.
    void DoAssetBundleUnloading(const std::vector<std::string>& bundlesToStayLoaded, LoadingOperationProgress progress);

    // The data asset `assetName` of bundle `assetBundleName`, or null when bundles are not in
    // use. Raises "Could not load AssetBundle: ..." or "Could not load object with name: ...".
    // (The bundles hold data assets only: no object templates, no sub-assets, so
    // `alsoLoadSubassets` changes nothing.)
    template <class T>
    T* LoadAssetFromBundle(const std::string& assetBundleName, const std::string& assetName, bool alsoLoadSubassets);
    template <class T>
    Engine::Routine LoadAssetFromBundleAsync(std::string assetBundleName, std::string assetName,
                                             std::function<void(T*)> callback, bool alsoLoadSubassets);

    // Every data asset of type T in the bundle; nullopt for a scene bundle, a bundle that
    // cannot be loaded, or when bundles are not in use.
    template <class T>
    std::optional<std::vector<T*>> LoadAllAssetsFromBundle(const std::string& assetBundleName);
    template <class T>
    Engine::Routine LoadAllAssetsFromBundleAsync(std::string assetBundleName,
                                                 std::function<void(std::optional<std::vector<T*>>)> callback);

    void LoadSceneFromBundle(const std::string& assetBundleName, const std::string& sceneName);
    Engine::Routine LoadSceneFromBundleAsync(std::string assetBundleName, std::string sceneName, std::function<void()> callback);

    // The bundle file: the content root's "AssetBundles" folder joined with the name,
    // lower-cased unless it is "AssetBundles".
    std::filesystem::path GetPathFromBundleName(const std::string& name) const;

    // The cached bundle under `name` in any case, or null.
    Engine::AssetBundle* FindLoaded(std::string_view name) const;
    // The lower-cased names of the cached bundles, in load order.
    std::vector<std::string> LoadedAssetBundleNames() const;

    LoadingSystem& parent;
    std::vector<std::pair<std::string, std::unique_ptr<Engine::AssetBundle>>> LoadedAssetBundles;
    std::vector<std::string> InProgressLoadingAssetBundles;
    Engine::Ref<Engine::AssetBundleManifest> mainManifest;

private:
    // Raises the designed error when a bundle cannot be loaded, logging why.
    [[noreturn]] static void FailToLoad(const std::string& name, const std::string& why);
    // Caches a freshly opened bundle and loads its dependencies (synchronously).
    Engine::AssetBundle* Cache(const std::string& lower, std::unique_ptr<Engine::AssetBundle> bundle);
    // Fetches the manifest into mainManifest if it is absent.
    void EnsureManifest();
    Engine::AssetBundle* LoadBundleForAsset(const std::string& assetBundleName, const std::string& what);
    template <class T>
    static T* Cast(Engine::DataAsset* asset) {
        static_assert(std::is_base_of_v<Engine::DataAsset, T>, "bundles hold data assets");
        return dynamic_cast<T*>(asset);
    }
};

template <class T>
T* AssetBundles::LoadAssetFromBundle(const std::string& assetBundleName, const std::string& assetName, bool) {
    if (!isUsingAssetBundles()) {
        return nullptr;
    }
    Engine::AssetBundle* bundle =
        LoadBundleForAsset(assetBundleName, " (whilst attempting to load asset with name: " + assetName + ")");
    T* asset = Cast<T>(bundle->LoadAsset(assetName));
    if (!asset) {
        throw Engine::Exception("Could not load object with name: " + assetName + " from asset bundle: " + assetBundleName);
    }
    return asset;
}

template <class T>
Engine::Routine AssetBundles::LoadAssetFromBundleAsync(std::string assetBundleName, std::string assetName,
                                                       std::function<void(T*)> callback, bool alsoLoadSubassets) {
    if (!isUsingAssetBundles()) {
        co_return;
    }
    co_await LoadAssetBundleAsync(assetBundleName, {});
    T* asset = LoadAssetFromBundle<T>(assetBundleName, assetName, alsoLoadSubassets);
    co_await Engine::NextFrame();
    if (callback) {
        callback(asset);
    }
}

template <class T>
std::optional<std::vector<T*>> AssetBundles::LoadAllAssetsFromBundle(const std::string& assetBundleName) {
    if (!isUsingAssetBundles()) {
        return std::nullopt;
    }
    Engine::AssetBundle* bundle = nullptr;
    try {
        bundle = LoadAssetBundle(assetBundleName);
    } catch (const Engine::Exception&) {
        return std::nullopt;
    }
    if (!bundle || bundle->IsStreamedSceneAssetBundle()) {
        return std::nullopt;
    }
    std::vector<T*> assets;
    for (Engine::DataAsset* asset : bundle->LoadAllAssets()) {
        if (T* typed = Cast<T>(asset)) {
            assets.push_back(typed);
        }
    }
    return assets;
}

template <class T>
Engine::Routine AssetBundles::LoadAllAssetsFromBundleAsync(
    std::string assetBundleName, std::function<void(std::optional<std::vector<T*>>)> callback) {
    if (!isUsingAssetBundles()) {
        co_return;
    }
    bool failed = false;
    try {
        co_await LoadAssetBundleAsync(assetBundleName, {});
    } catch (const Engine::Exception&) {
        failed = true;
    }
    std::optional<std::vector<T*>> assets = failed ? std::nullopt : LoadAllAssetsFromBundle<T>(assetBundleName);
    co_await Engine::NextFrame();
    if (callback) {
        callback(std::move(assets));
    }
}

} // namespace Korvo::Loading
