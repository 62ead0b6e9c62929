#pragma once
// BundledAsset<T>: a serialisable reference to one data asset inside a bundle, loaded on first
// use and cached. In data: {"pathToAssetInProject": "...", "pathToAssetBundle": "settings",
// "nameOfAssetInBundle": "CountryDataLibrary"} (register the fields with RegisterFields).

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/core/Systems.h"
#include "framework/loading/BundledAssetSerialisable.h"
#include "framework/loading/LoadingSystem.h"

namespace Korvo::Loading {

template <class T>
class BundledAsset : public BundledAssetSerialisable {
public:
    std::string pathToAssetInProject;
    std::string pathToAssetBundle;
    std::string nameOfAssetInBundle;
    // Shared with a load in progress, which fills it only while this reference exists.
    std::shared_ptr<Engine::Ref<T>> cachedAsset = std::make_shared<Engine::Ref<T>>();

    // The asset, loaded from its bundle on first use; null when bundles are not in use. Load
    // errors raise the bundle manager's messages.
    T* GetLinkedAsset() {
        if (!*cachedAsset) {
            if (AssetBundles* bundles = Bundles(); bundles && bundles->isUsingAssetBundles()) {
                *cachedAsset = bundles->template LoadAssetFromBundle<T>(pathToAssetBundle, nameOfAssetInBundle, true);
            }
        }
        return cachedAsset->Get();
    }

    // Calls back with the asset: at once when cached, otherwise once a routine on the registry's
    // driver has loaded it. Without bundles the callback is never called.
    void GetLinkedAssetAsync(std::function<void(T*)> callback) {
        if (*cachedAsset) {
            callback(cachedAsset->Get());
            return;
        }
        AssetBundles* bundles = Bundles();
        if (!bundles || !bundles->isUsingAssetBundles()) {
            return;
        }
        auto* system = Systems::Get<LoadingSystem>();
        std::weak_ptr<Engine::Ref<T>> cache = cachedAsset;
        system->StartRoutine(bundles->template LoadAssetFromBundleAsync<T>(
            pathToAssetBundle, nameOfAssetInBundle,
            [cache, callback = std::move(callback)](T* asset) {
                if (const std::shared_ptr<Engine::Ref<T>> cell = cache.lock()) {
                    *cell = asset;
                }
                callback(asset);
            },
            true));
    }

    bool IsEmpty() const { return pathToAssetInProject.empty(); }

    bool operator==(const BundledAsset& other) const {
        return typeid(*this) == typeid(other) && pathToAssetBundle == other.pathToAssetBundle &&
               nameOfAssetInBundle == other.nameOfAssetInBundle;
    }

    std::size_t Hash() const {
        const std::size_t a = std::hash<std::string>{}(pathToAssetBundle);
        return a ^ (std::hash<std::string>{}(nameOfAssetInBundle) + 0x9e3779b9 + (a << 6) + (a >> 2));
    }

    std::string ToString() const {
        return "pathToAssetInProject: " + pathToAssetInProject + ", pathToAssetBundle: " + pathToAssetBundle +
               ", nameOfAssetInBundle: " + nameOfAssetInBundle;
    }

    // Registers BundledAsset<T> as a record type called `fullName` with its three strings.
    static void RegisterFields(Engine::TypeRegistry& registry, std::string fullName) {
        registry.Register<BundledAsset>(std::move(fullName))
            .Field("pathToAssetInProject", &BundledAsset::pathToAssetInProject)
            .Field("pathToAssetBundle", &BundledAsset::pathToAssetBundle)
            .Field("nameOfAssetInBundle", &BundledAsset::nameOfAssetInBundle);
    }

private:
    static AssetBundles* Bundles() {
        auto* system = Systems::Get<LoadingSystem>();
        return system ? &system->GetAssetBundles() : nullptr;
    }
};

} // namespace Korvo::Loading
