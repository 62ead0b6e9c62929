#pragma once
// IndiaRegionDataLibrary: the regions of India.

#include "game/quiz/RegionDataLibrary.h"

class IndiaRegionDataLibrary : public RegionDataLibrary {};
