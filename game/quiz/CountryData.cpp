#include "game/quiz/CountryData.h"

#include <array>
#include <string_view>

#include "game/quiz/ColumnText.h"

namespace {

constexpr std::array<std::string_view, 23> ColumnNames = {
    "None",
    "Country",
    "FlagImage",
    "FlagSpriteSheetIndex",
    "Region",
    "CapitalCity",
    "CapitalCityImage",
    "CapitalCityLatitude",
    "CapitalCityLongitude",
    "Population",
    "TotalAreaSqKm",
    "LandAreaSqKm",
    "WaterAreaSqKm",
    "LandBoundariesKm",
    "CoastlineKm",
    "CurrencyGroup",
    "GrossDomesticProductUSD",
    "PurchasingPowerParityUSD",
    "PurchasingPowerParityPerCapitaUSD",
    "CarbonEmissionsMillionTonnesPerYear",
    "CO2EmissionsMillionTonnesPerYear",
    "RecognisabilityFactor",
    "NumOfColumns",
};

} // namespace

std::string CountryData::GetValue(Column column) const {
    switch (column) {
    case Column::None:
        return {};
    case Column::Country:
        return country.key;
    case Column::FlagImage:
        return flagPath;
    case Column::FlagSpriteSheetIndex:
        return std::to_string(flagSpriteSheetIndex);
    case Column::Region:
        return region.key;
    case Column::CapitalCity:
        return capitalCity.key;
    case Column::CapitalCityImage:
        return capitalCityImagePath;
    case Column::CapitalCityLatitude:
        return capitalCityLatitude;
    case Column::CapitalCityLongitude:
        return capitalCityLongitude;
    case Column::Population:
        return std::to_string(population);
    case Column::TotalAreaSqKm:
        return std::to_string(totalAreaSqKm);
    case Column::LandAreaSqKm:
        return std::to_string(landAreaSqKm);
    case Column::WaterAreaSqKm:
        return std::to_string(waterAreaSqKm);
    case Column::LandBoundariesKm:
        return std::to_string(landBoundariesKm);
    case Column::CoastlineKm:
        return std::to_string(coastlineKm);
    case Column::CurrencyGroup:
        return currencyGroup.key;
    case Column::GrossDomesticProductUSD:
        return std::to_string(grossDomesticProductUSD);
    case Column::PurchasingPowerParityUSD:
        return std::to_string(purchasingPowerParityUSD);
    case Column::PurchasingPowerParityPerCapitaUSD:
        return std::to_string(purchasingPowerParityPerCapitaUSD);
    case Column::CarbonEmissionsMillionTonnesPerYear:
        return std::to_string(carbonEmissionsMillionTonnesPerYear);
    case Column::CO2EmissionsMillionTonnesPerYear:
        return ColumnText::FromFloat(cO2EmissionsMillionTonnesPerYear);
    case Column::RecognisabilityFactor:
        return ColumnText::FromFloat(recognisabilityFactor);
    case Column::NumOfColumns:
        break;
    }
    ColumnText::ThrowInvalidColumn(ColumnNames, static_cast<std::int32_t>(column));
}
