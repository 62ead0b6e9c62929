#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "game/quiz/ColumnText.h"
#include "game/quiz/CountryData.h"
#include "game/quiz/LandmarkData.h"
#include "game/quiz/PersonData.h"
#include "game/quiz/RegionData.h"

namespace {

// The message of the argument error `call` raises.
std::string ArgumentErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::ArgumentError& error) {
        return error.what();
    }
    return "(no argument error)";
}

template <class Row>
void ExpectColumns(const Row& row, const std::vector<std::pair<typename Row::Column, std::string>>& expected) {
    for (const auto& [column, text] : expected) {
        SCOPED_TRACE(static_cast<int>(column));
        EXPECT_EQ(row.GetValue(column), text);
    }
}

TEST(RecordValuesTest, EveryCountryColumnReadsItsOwnField) {
    CountryData row;
    row.country = "CountryData_France";
    row.flagPath = "Flags/FR.png";
    row.flagSpriteSheetIndex = 12;
    row.region = "Region_Europe";
    row.capitalCity = "CapitalCity_Paris";
    row.capitalCityImagePath = "Capitals/Paris.png";
    row.capitalCityLatitude = "48.8566";
    row.capitalCityLongitude = "2.3522";
    row.population = 7000000001;
    row.totalAreaSqKm = 643801;
    row.landAreaSqKm = 640427;
    row.waterAreaSqKm = 3374;
    row.landBoundariesKm = 2751;
    row.coastlineKm = 4853;
    row.currencyGroup = "Currency_Euro";
    row.grossDomesticProductUSD = 2780000000000;
    row.purchasingPowerParityUSD = 3230000000000;
    row.purchasingPowerParityPerCapitaUSD = -44995;
    row.carbonEmissionsMillionTonnesPerYear = 300;
    row.cO2EmissionsMillionTonnesPerYear = 306.5f;
    row.recognisabilityFactor = 0.9f;

    using C = CountryData::Column;
    ExpectColumns(row, {{C::Country, "CountryData_France"},
                        {C::FlagImage, "Flags/FR.png"},
                        {C::FlagSpriteSheetIndex, "12"},
                        {C::Region, "Region_Europe"},
                        {C::CapitalCity, "CapitalCity_Paris"},
                        {C::CapitalCityImage, "Capitals/Paris.png"},
                        {C::CapitalCityLatitude, "48.8566"},
                        {C::CapitalCityLongitude, "2.3522"},
                        {C::Population, "7000000001"},
                        {C::TotalAreaSqKm, "643801"},
                        {C::LandAreaSqKm, "640427"},
                        {C::WaterAreaSqKm, "3374"},
                        {C::LandBoundariesKm, "2751"},
                        {C::CoastlineKm, "4853"},
                        {C::CurrencyGroup, "Currency_Euro"},
                        {C::GrossDomesticProductUSD, "2780000000000"},
                        {C::PurchasingPowerParityUSD, "3230000000000"},
                        {C::PurchasingPowerParityPerCapitaUSD, "-44995"},
                        {C::CarbonEmissionsMillionTonnesPerYear, "300"},
                        {C::CO2EmissionsMillionTonnesPerYear, "306.5"},
                        {C::RecognisabilityFactor, "0.9"},
                        {C::None, ""}});
}

TEST(RecordValuesTest, EveryLandmarkPersonAndRegionColumnReadsItsOwnField) {
    LandmarkData landmark;
    landmark.landmark = "Landmark_EiffelTower";
    landmark.imagePath = "Landmarks/Eiffel.png";
    landmark.region = "CountryData_France";
    landmark.regionSpriteSheetIndex = 7;
    landmark.recognisabilityFactor = 0.75f;
    using L = LandmarkData::Column;
    ExpectColumns(landmark, {{L::Landmark, "Landmark_EiffelTower"},
                             {L::Image, "Landmarks/Eiffel.png"},
                             {L::Region, "CountryData_France"},
                             {L::RegionSpriteSheetIndex, "7"},
                             {L::RecognisabilityFactor, "0.75"},
                             {L::None, ""}});

    PersonData person;
    person.name = "Person_MarieCurie";
    person.imagePath = "People/Curie.png";
    person.description = "Person_MarieCurie_Desc";
    person.dateOfBirth = "1867-11-07";
    person.dateOfDeath = "1934-07-04";
    person.birthCountry = "CountryData_Poland";
    person.birthCountrySpriteSheetIndex = 31;
    using P = PersonData::Column;
    ExpectColumns(person, {{P::Name, "Person_MarieCurie"},
                           {P::Image, "People/Curie.png"},
                           {P::Description, "Person_MarieCurie_Desc"},
                           {P::DateOfBirth, "1867-11-07"},
                           {P::DateOfDeath, "1934-07-04"},
                           {P::BirthCountry, "CountryData_Poland"},
                           {P::BirthCountrySpriteSheetIndex, "31"},
                           {P::None, ""}});

    RegionData region;
    region.region = "Region_Bavaria";
    region.regionFlagPath = "Regions/Germany/Bavaria.png";
    region.capitalCity = "CapitalCity_Munich";
    using R = RegionData::Column;
    ExpectColumns(region, {{R::Region, "Region_Bavaria"},
                           {R::Flag, "Regions/Germany/Bavaria.png"},
                           {R::CapitalCity, "CapitalCity_Munich"},
                           {R::None, ""}});
}

TEST(RecordValuesTest, NumOfColumnsAndUnnamedValuesAreArgumentErrors) {
    EXPECT_EQ(ArgumentErrorOf([] { CountryData().GetValue(CountryData::Column::NumOfColumns); }),
              "Invalid value for column parameter: NumOfColumns");
    EXPECT_EQ(ArgumentErrorOf([] { LandmarkData().GetValue(LandmarkData::Column::NumOfColumns); }),
              "Invalid value for column parameter: NumOfColumns");
    EXPECT_EQ(ArgumentErrorOf([] { PersonData().GetValue(PersonData::Column::NumOfColumns); }),
              "Invalid value for column parameter: NumOfColumns");
    EXPECT_EQ(ArgumentErrorOf([] { RegionData().GetValue(RegionData::Column::NumOfColumns); }),
              "Invalid value for column parameter: NumOfColumns");

    EXPECT_EQ(ArgumentErrorOf([] { CountryData().GetValue(static_cast<CountryData::Column>(23)); }),
              "Invalid value for column parameter: 23");
    EXPECT_EQ(ArgumentErrorOf([] { LandmarkData().GetValue(static_cast<LandmarkData::Column>(-1)); }),
              "Invalid value for column parameter: -1");
    EXPECT_EQ(ArgumentErrorOf([] { PersonData().GetValue(static_cast<PersonData::Column>(9)); }),
              "Invalid value for column parameter: 9");
    EXPECT_EQ(ArgumentErrorOf([] { RegionData().GetValue(static_cast<RegionData::Column>(5)); }),
              "Invalid value for column parameter: 5");
}

TEST(RecordValuesTest, AnIndexOfZeroReadsBackAsZeroAndAnEmptyKeyAsEmptyText) {
    const CountryData country; // every key empty, every index 0
    EXPECT_EQ(country.GetValue(CountryData::Column::FlagSpriteSheetIndex), "0");
    EXPECT_EQ(std::stoi(country.GetValue(CountryData::Column::FlagSpriteSheetIndex)), 0);
    EXPECT_EQ(country.GetValue(CountryData::Column::Country), "");
    EXPECT_EQ(country.GetValue(CountryData::Column::CapitalCity), "");
    EXPECT_EQ(LandmarkData().GetValue(LandmarkData::Column::RegionSpriteSheetIndex), "0");
    EXPECT_EQ(LandmarkData().GetValue(LandmarkData::Column::Region), "");
    EXPECT_EQ(PersonData().GetValue(PersonData::Column::BirthCountrySpriteSheetIndex), "0");
    EXPECT_EQ(PersonData().GetValue(PersonData::Column::Description), "");
    EXPECT_EQ(RegionData().GetValue(RegionData::Column::CapitalCity), "");
}

TEST(RecordValuesTest, FloatsAreWrittenInTheirShortestRoundTripForm) {
    const std::vector<std::pair<float, std::string>> forms = {
        {0.0f, "0"},         {3.0f, "3"},       {0.1f, "0.1"},           {-2.75f, "-2.75"},
        {123456.7f, "123456.7"}, {1e20f, "1e+20"}, {1.5e-7f, "1.5e-07"}, {16777216.0f, "16777216"},
    };
    for (const auto& [value, text] : forms) {
        EXPECT_EQ(ColumnText::FromFloat(value), text);
    }
    for (const float value : {0.1f, 1.0f / 3.0f, 306.49997f, 3.4028235e38f, 1.17549435e-38f, -0.3f}) {
        EXPECT_EQ(std::strtof(ColumnText::FromFloat(value).c_str(), nullptr), value) << ColumnText::FromFloat(value);
    }
}

} // namespace
