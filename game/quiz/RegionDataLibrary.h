#pragma once
// RegionDataLibrary: the regions of one country. Each country's table is an asset of its own
// subclass (ChinaRegionDataLibrary, ...), stored as Resources/Libraries/<subclass>.json, so that
// Korvo::Loading::Libraries, which looks libraries up by exact class, tells them apart.

#include <span>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/quiz/RegionData.h"

class RegionDataLibrary : public Engine::DataAsset {
public:
    // The rows in stored order; filled when the asset is loaded.
    std::vector<RegionData> regionData;

    std::span<const RegionData> GetRegionData() const { return regionData; }
};
