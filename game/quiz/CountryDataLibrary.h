#pragma once
// CountryDataLibrary: the country table, a data asset stored as
// Resources/Libraries/CountryDataLibrary.json. Rows run from the easiest to the hardest.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/quiz/CountryData.h"

class CountryDataLibrary : public Engine::DataAsset {
public:
    // The permitted `region` keys of a country, for authoring checks.
    static constexpr std::array<std::string_view, 10> ValidRegionLocKeys = {
        "Region_Asia",       "Region_Europe",  "Region_Africa",     "Region_CentralAmerica", "Region_Caribbean",
        "Region_SouthAmerica", "Region_Oceania", "Region_MiddleEast", "Region_SoutheastAsia",  "Region_NorthAmerica",
    };

    // The rows in stored order; filled when the asset is loaded.
    std::vector<CountryData> countryData;

    std::span<const CountryData> GetCountryData() const { return countryData; }
};
