#pragma once
// RussiaRegionDataLibrary: the regions of Russia.

#include "game/quiz/RegionDataLibrary.h"

class RussiaRegionDataLibrary : public RegionDataLibrary {};
