#pragma once
// ItalyRegionDataLibrary: the regions of Italy.

#include "game/quiz/RegionDataLibrary.h"

class ItalyRegionDataLibrary : public RegionDataLibrary {};
