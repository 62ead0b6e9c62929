#pragma once
// USARegionDataLibrary: the regions of the United States.

#include "game/quiz/RegionDataLibrary.h"

class USARegionDataLibrary : public RegionDataLibrary {};
