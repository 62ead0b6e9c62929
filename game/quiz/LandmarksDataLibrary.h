#pragma once
// LandmarksDataLibrary: the landmark table, a data asset stored as
// Resources/Libraries/LandmarksDataLibrary.json. Rows run from the easiest to the hardest.

#include <span>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/quiz/LandmarkData.h"

class LandmarksDataLibrary : public Engine::DataAsset {
public:
    // The rows in stored order; filled when the asset is loaded.
    std::vector<LandmarkData> landmarksData;

    std::span<const LandmarkData> GetLandmarksData() const { return landmarksData; }
};
