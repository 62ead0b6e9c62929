#pragma once
// UKRegionDataLibrary: the regions of the United Kingdom.

#include "game/quiz/RegionDataLibrary.h"

class UKRegionDataLibrary : public RegionDataLibrary {};
