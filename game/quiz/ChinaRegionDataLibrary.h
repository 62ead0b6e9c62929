#pragma once
// ChinaRegionDataLibrary: the regions of China.

#include "game/quiz/RegionDataLibrary.h"

class ChinaRegionDataLibrary : public RegionDataLibrary {};
