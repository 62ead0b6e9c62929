#pragma once
// SwitzerlandRegionDataLibrary: the regions of Switzerland.

#include "game/quiz/RegionDataLibrary.h"

class SwitzerlandRegionDataLibrary : public RegionDataLibrary {};
