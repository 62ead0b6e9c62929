#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/quiz/GlobeCountryFilter.h"

namespace {

using testing::ElementsAreArray;

std::vector<CountryData> Rows(const std::vector<std::string>& keys) {
    std::vector<CountryData> rows;
    for (const std::string& key : keys) {
        CountryData row;
        row.country = key;
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Keys(const std::vector<CountryData>& rows) {
    std::vector<std::string> keys;
    for (const CountryData& row : rows) {
        keys.push_back(row.country.key);
    }
    return keys;
}

TEST(GlobeCountryFilterTest, RemovesEveryListedCountryAndKeepsTheOrderOfTheRest) {
    std::vector<std::string> keys = {"CountryData_Brazil"};
    for (const std::string_view name : GlobeCountryFilter::ExcludedCountries) {
        keys.push_back("CountryData_" + std::string(name));
        keys.push_back("CountryData_Chile");
    }
    keys.push_back("CountryData_Tuvalu"); // the last row, and a repeated one

    const std::vector<CountryData> globe = GlobeCountryFilter::Apply(Rows(keys));

    std::vector<std::string> expected = {"CountryData_Brazil"};
    expected.insert(expected.end(), GlobeCountryFilter::ExcludedCountries.size(), "CountryData_Chile");
    EXPECT_THAT(Keys(globe), ElementsAreArray(expected));
}

TEST(GlobeCountryFilterTest, ComparesTheNameWithEveryPrefixRemovedExactly) {
    const std::vector<CountryData> globe = GlobeCountryFilter::Apply(Rows({
        "CountryData_malta",               // letter case counts
        "CountryData_CountryData_Monaco",  // every occurrence of the prefix goes
        "Palau",                           // no prefix at all: the bare name is the key
        "CountryData_Monaco ",             // a trailing space is part of the name
        "CountryData_SaintLuciaIsland",    // a longer name is another name
        "CountryDCountryData_ata_Nauru",   // one pass: removing the inner prefix does not make another
        "",
    }));

    EXPECT_THAT(Keys(globe), ElementsAreArray({"CountryData_malta", "CountryData_Monaco ", "CountryData_SaintLuciaIsland",
                                               "CountryDCountryData_ata_Nauru", ""}));
}

} // namespace
