#pragma once
// CountryData: one row of the country table. Filled by loading CountryDataLibrary; read-only at
// run time. Names, capitals, regions and currencies are localisation keys, not display text.

#include <cstdint>
#include <string>

#include "framework/language/LocalisationKey.h"

class CountryData {
public:
    // The columns, one-to-one and in order with the fields below. None names no column;
    // NumOfColumns is the count of columns plus one.
    enum class Column : std::int32_t {
        None = 0,
        Country = 1,
        FlagImage = 2,
        FlagSpriteSheetIndex = 3,
        Region = 4,
        CapitalCity = 5,
        CapitalCityImage = 6,
        CapitalCityLatitude = 7,
        CapitalCityLongitude = 8,
        Population = 9,
        TotalAreaSqKm = 10,
        LandAreaSqKm = 11,
        WaterAreaSqKm = 12,
        LandBoundariesKm = 13,
        CoastlineKm = 14,
        CurrencyGroup = 15,
        GrossDomesticProductUSD = 16,
        PurchasingPowerParityUSD = 17,
        PurchasingPowerParityPerCapitaUSD = 18,
        CarbonEmissionsMillionTonnesPerYear = 19,
        CO2EmissionsMillionTonnesPerYear = 20,
        RecognisabilityFactor = 21,
        NumOfColumns = 22,
    };

    // "CountryData_" followed by the country's name without spaces.
    Korvo::Language::LocalisationKey country;
    // Relative to the image root.
    std::string flagPath;
    // Index of the flag in the sprite sheet "CountryFlagsSmall".
    std::int32_t flagSpriteSheetIndex = 0;
    // One of CountryDataLibrary::ValidRegionLocKeys.
    Korvo::Language::LocalisationKey region;
    Korvo::Language::LocalisationKey capitalCity;
    // Relative to the image root; may be empty.
    std::string capitalCityImagePath;
    std::string capitalCityLatitude;
    std::string capitalCityLongitude;
    // The figures below hold Gap where no source gives the figure; 0 is a figure.
    static constexpr int Gap = -1;
    std::int64_t population = 0;
    std::int32_t totalAreaSqKm = 0;
    std::int32_t landAreaSqKm = 0;
    std::int32_t waterAreaSqKm = 0;
    std::int32_t landBoundariesKm = 0;
    std::int32_t coastlineKm = 0;
    // Countries that share a currency share the key.
    Korvo::Language::LocalisationKey currencyGroup;
    std::int64_t grossDomesticProductUSD = 0;
    std::int64_t purchasingPowerParityUSD = 0;
    std::int64_t purchasingPowerParityPerCapitaUSD = 0;
    std::int32_t carbonEmissionsMillionTonnesPerYear = 0;
    float cO2EmissionsMillionTonnesPerYear = 0.0f;
    float recognisabilityFactor = 0.0f;

    // The column as text: "" for None; a key's string ("" for none); a string as stored;
    // integers in decimal; floats as ColumnText::FromFloat. Any other value raises
    // Engine::ArgumentError "Invalid value for column parameter: {0}".
    std::string GetValue(Column column) const;
};
