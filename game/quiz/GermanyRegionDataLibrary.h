#pragma once
// GermanyRegionDataLibrary: the regions of Germany.

#include "game/quiz/RegionDataLibrary.h"

class GermanyRegionDataLibrary : public RegionDataLibrary {};
