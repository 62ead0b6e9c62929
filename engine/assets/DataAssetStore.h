#pragma once
// DataAssetStore: owns the data assets loaded by resource name for as long as it lives, so that
// components can share them through Ref<T>; each name is loaded once. Whoever sets up the content
// of a run (the game's loading flow, a tool, a test) keeps the store; once it is gone, every Ref
// to its assets reads null.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Engine {

class DataAssetStore {
public:
    DataAssetStore() = default;
    DataAssetStore(const DataAssetStore&) = delete;
    DataAssetStore& operator=(const DataAssetStore&) = delete;

    // The asset of the built-in resource `name` (see DataAssets::Load), loaded on the first
    // request and kept. A failed load raises its error and keeps nothing.
    DataAsset& Load(std::string_view name);

    // The number of assets held.
    std::size_t Count() const { return assets.size(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<DataAsset>>> assets;
};

} // namespace Engine
