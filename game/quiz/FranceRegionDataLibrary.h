#pragma once
// FranceRegionDataLibrary: the regions of France.

#include "game/quiz/RegionDataLibrary.h"

class FranceRegionDataLibrary : public RegionDataLibrary {};
