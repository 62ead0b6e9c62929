#pragma once
// LandmarkData: one row of the landmark table. Filled by loading LandmarksDataLibrary; read-only
// at run time.

#include <cstdint>
#include <string>

#include "framework/language/LocalisationKey.h"

class LandmarkData {
public:
    // The columns, one-to-one and in order with the fields below.
    enum class Column : std::int32_t {
        None = 0,
        Landmark = 1,
        Image = 2,
        Region = 3,
        RegionSpriteSheetIndex = 4,
        RecognisabilityFactor = 5,
        NumOfColumns = 6,
    };

    Korvo::Language::LocalisationKey landmark;
    // The landmark's picture, relative to the image root.
    std::string imagePath;
    // The country in which the landmark stands: a country key ("CountryData_France").
    Korvo::Language::LocalisationKey region;
    // Index of that country's flag in the sprite sheet "CountryFlagsSmall".
    std::int32_t regionSpriteSheetIndex = 0;
    float recognisabilityFactor = 0.0f;

    // The column as text, as CountryData::GetValue.
    std::string GetValue(Column column) const;
};
