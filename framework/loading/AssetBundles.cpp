#include "framework/loading/AssetBundles.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/loading/LoadingSystem.h"

namespace Korvo::Loading {

namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

const std::string MainBundleKey = Lower(LoadingSystem::MainAssetBundleName);
constexpr const char* ManifestAssetName = "AssetBundleManifest";

} // namespace

AssetBundles::AssetBundles(LoadingSystem& parent) : parent(parent) {}

AssetBundles::~AssetBundles() = default;

bool AssetBundles::isUsingAssetBundles() const {
    std::error_code error;
    return std::filesystem::is_directory(Engine::Application::ContentRoot() / LoadingSystem::MainAssetBundleName, error);
}

std::filesystem::path AssetBundles::GetPathFromBundleName(const std::string& name) const {
    const std::string fileName = name == LoadingSystem::MainAssetBundleName ? name : Lower(name);
    return Engine::Application::ContentRoot() / LoadingSystem::MainAssetBundleName / fileName;
}

Engine::AssetBundle* AssetBundles::FindLoaded(std::string_view name) const {
    const std::string lower = Lower(name);
    for (const auto& [key, bundle] : LoadedAssetBundles) {
        if (key == lower) {
            return bundle.get();
        }
    }
    return nullptr;
}

std::vector<std::string> AssetBundles::LoadedAssetBundleNames() const {
    std::vector<std::string> names;
    for (const auto& entry : LoadedAssetBundles) {
        names.push_back(entry.first);
    }
    return names;
}

void AssetBundles::FailToLoad(const std::string& name, const std::string& why) {
    if (!why.empty()) {
        Engine::Log::Error(why);
    }
    throw Engine::Exception("An error occurred whilst loading an asset bundle: " + name);
}

void AssetBundles::EnsureManifest() {
    if (!mainManifest) {
        mainManifest = LoadAssetFromBundle<Engine::AssetBundleManifest>(LoadingSystem::MainAssetBundleName,
                                                                         ManifestAssetName, true);
    }
}

Engine::AssetBundle* AssetBundles::Cache(const std::string& lower, std::unique_ptr<Engine::AssetBundle> bundle) {
    Engine::AssetBundle* raw = bundle.get();
    LoadedAssetBundles.emplace_back(lower, std::move(bundle));
    return raw;
}

Engine::AssetBundle* AssetBundles::LoadAssetBundle(const std::string& name, const std::string& dependeeName) {
    if (!isUsingAssetBundles()) {
        return nullptr;
    }
    const std::string lower = Lower(name);
    if (Engine::AssetBundle* cached = FindLoaded(lower)) {
        return cached;
    }
    // A name from data never reaches outside the bundle folder.
    if (!Engine::Resources::IsContainedPath(name) || name.find('/') != std::string::npos) {
        FailToLoad(name, "The asset bundle name \"" + name + "\" is not a file name in the bundle folder");
    }
    std::string why;
    std::unique_ptr<Engine::AssetBundle> opened = Engine::AssetBundle::LoadFromFile(GetPathFromBundleName(name), &why);
    if (!opened) {
        FailToLoad(name, dependeeName.empty() ? why : why + " (needed by " + dependeeName + ")");
    }
    Engine::AssetBundle* bundle = Cache(lower, std::move(opened));
    if (lower == MainBundleKey) {
        return bundle;
    }
    EnsureManifest();
    for (const std::string& dependency : mainManifest->GetDirectDependencies(lower)) {
        LoadAssetBundle(dependency, name);
    }
    return bundle;
}

Engine::Routine AssetBundles::LoadAssetBundleAsync(std::string name, BundleCallback callback, std::string dependeeName) {
    if (!isUsingAssetBundles()) {
        co_return;
    }
    const std::string lower = Lower(name);
    while (!FindLoaded(lower) &&
           std::find(InProgressLoadingAssetBundles.begin(), InProgressLoadingAssetBundles.end(), lower) !=
               InProgressLoadingAssetBundles.end()) {
        co_await Engine::NextFrame();
    }
    if (Engine::AssetBundle* cached = FindLoaded(lower)) {
        if (callback) {
            callback(cached);
        }
        co_return;
    }
    if (!Engine::Resources::IsContainedPath(name) || name.find('/') != std::string::npos) {
        FailToLoad(name, "The asset bundle name \"" + name + "\" is not a file name in the bundle folder");
    }
    InProgressLoadingAssetBundles.push_back(lower);
    std::shared_ptr<Engine::AssetBundleCreateRequest> request =
        Engine::AssetBundle::LoadFromFileAsync(GetPathFromBundleName(name));
    co_await request;
    std::erase(InProgressLoadingAssetBundles, lower);
    if (!request->assetBundle) {
        FailToLoad(name, dependeeName.empty() ? request->error : request->error + " (needed by " + dependeeName + ")");
    }
    Engine::AssetBundle* bundle = Cache(lower, std::move(request->assetBundle));
    if (lower != MainBundleKey) {
        if (!mainManifest) {
            co_await LoadAssetFromBundleAsync<Engine::AssetBundleManifest>(
                LoadingSystem::MainAssetBundleName, ManifestAssetName,
                [this](Engine::AssetBundleManifest* manifest) { mainManifest = manifest; }, true);
        }
        for (const std::string& dependency : mainManifest->GetDirectDependencies(lower)) {
            co_await LoadAssetBundleAsync(dependency, {}, name);
        }
    }
    if (callback) {
        callback(bundle);
    }
}

void AssetBundles::LoadAssetBundleManifest(LoadingOperationProgress progress) {
    parent.loadingProgress = progress.end;
    LoadAssetFromBundle<Engine::AssetBundleManifest>(LoadingSystem::MainAssetBundleName, ManifestAssetName, true);
}

Engine::Routine AssetBundles::LoadAssetBundleManifestAsync(LoadingOperationProgress progress) {
    parent.loadingProgress = progress.end;
    co_await LoadAssetFromBundleAsync<Engine::AssetBundleManifest>(LoadingSystem::MainAssetBundleName,
                                                                   ManifestAssetName, {}, true);
}

void AssetBundles::DoAssetBundleLoading(const std::vector<std::string>& bundlesToLoad, LoadingOperationProgress progress) {
    if (!isUsingAssetBundles()) {
        return;
    }
    const float count = static_cast<float>(bundlesToLoad.size());
    for (std::size_t i = 0; i < bundlesToLoad.size(); ++i) {
        parent.loadingProgress = progress.At(static_cast<float>(i), count);
        LoadAssetBundle(bundlesToLoad[i]);
    }
}

Engine::Routine AssetBundles::DoAssetBundleLoadingAsync(std::vector<std::string> bundlesToLoad,
                                                        LoadingOperationProgress progress) {
    if (!isUsingAssetBundles()) {
        co_return;
    }
    const float count = static_cast<float>(bundlesToLoad.size());
    for (std::size_t i = 0; i < bundlesToLoad.size(); ++i) {
        parent.loadingProgress = progress.At(static_cast<float>(i), count);
        co_await LoadAssetBundleAsync(bundlesToLoad[i], {});
    }
}

void AssetBundles::DoAssetBundleUnloading(const std::vector<std::string>& bundlesToStayLoaded,
                                          LoadingOperationProgress progress) {
    if (!isUsingAssetBundles()) {
        return;
    }
    std::set<std::string> stay;
    for (const std::string& name : bundlesToStayLoaded) {
        stay.insert(Lower(name));
    }
    std::set<std::string> keptDependencies;
    if (mainManifest) {
        for (const std::string& name : stay) {
            for (const std::string& dependency : mainManifest->GetAllDependencies(name)) {
                keptDependencies.insert(Lower(dependency));
            }
        }
    }
    const std::vector<std::string> snapshot = LoadedAssetBundleNames();
    const float count = static_cast<float>(snapshot.size());
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        parent.loadingProgress = progress.At(static_cast<float>(i), count);
        const std::string& name = snapshot[i];
        if (name == MainBundleKey || stay.contains(name) || keptDependencies.contains(name)) {
            continue;
        }
        std::erase_if(LoadedAssetBundles, [&name](const auto& entry) { return entry.first == name; });
    }
}

Engine::AssetBundle* AssetBundles::LoadBundleForAsset(const std::string& assetBundleName, const std::string& what) {
    Engine::AssetBundle* bundle = nullptr;
    try {
        bundle = LoadAssetBundle(assetBundleName);
    } catch (const Engine::Exception&) {
        bundle = nullptr;
    }
    if (!bundle) {
        throw Engine::Exception("Could not load AssetBundle: " + assetBundleName + what);
    }
    return bundle;
}

void AssetBundles::LoadSceneFromBundle(const std::string& assetBundleName, const std::string& sceneName) {
    if (!isUsingAssetBundles()) {
        return;
    }
    Engine::AssetBundle* bundle =
        LoadBundleForAsset(assetBundleName, " (whilst attempting to load scene with name: " + sceneName + ")");
    if (!bundle->IsStreamedSceneAssetBundle()) {
        throw Engine::Exception("Trying to load scene from bundle which isn't a scene bundle!");
    }
    parent.GetScenes().LoadSceneWithName(sceneName);
}

Engine::Routine AssetBundles::LoadSceneFromBundleAsync(std::string assetBundleName, std::string sceneName,
                                                       std::function<void()> callback) {
    if (!isUsingAssetBundles()) {
        co_return;
    }
    Engine::AssetBundle* bundle = nullptr;
    bool failed = false;
    try {
        co_await LoadAssetBundleAsync(assetBundleName, [&bundle](Engine::AssetBundle* loaded) { bundle = loaded; });
    } catch (const Engine::Exception&) {
        failed = true;
    }
    if (failed || !bundle) {
        throw Engine::Exception("Could not load AssetBundle: " + assetBundleName +
                                " (whilst attempting to load scene with name: " + sceneName + ")");
    }
    if (!bundle->IsStreamedSceneAssetBundle()) {
        throw Engine::Exception("Trying to load scene from bundle which isn't a scene bundle!");
    }
    co_await parent.GetScenes().LoadSceneWithNameAsync(sceneName);
    co_await Engine::NextFrame();
    if (callback) {
        callback();
    }
}

} // namespace Korvo::Loading
