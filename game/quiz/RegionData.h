#pragma once
// RegionData: one row of a country's region table. Filled by loading a RegionDataLibrary;
// read-only at run time.

#include <cstdint>
#include <string>

#include "framework/language/LocalisationKey.h"

class RegionData {
public:
    // The columns, one-to-one and in order with the fields below.
    enum class Column : std::int32_t {
        None = 0,
        Region = 1,
        Flag = 2,
        CapitalCity = 3,
        NumOfColumns = 4,
    };

    Korvo::Language::LocalisationKey region;
    // The region's flag or emblem, relative to the image root.
    std::string regionFlagPath;
    Korvo::Language::LocalisationKey capitalCity;

    // The column as text, as CountryData::GetValue.
    std::string GetValue(Column column) const;
};
