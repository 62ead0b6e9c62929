#include "engine/assets/DataAssetStore.h"

#include "engine/assets/DataAssets.h"

namespace Engine {

DataAsset& DataAssetStore::Load(std::string_view name) {
    for (const auto& [loadedName, asset] : assets) {
        if (loadedName == name) {
            return *asset;
        }
    }
    std::unique_ptr<DataAsset> asset = DataAssets::Load(name);
    DataAsset& ref = *asset;
    assets.emplace_back(std::string(name), std::move(asset));
    return ref;
}

} // namespace Engine
