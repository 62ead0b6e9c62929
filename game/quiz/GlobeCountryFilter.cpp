#include "game/quiz/GlobeCountryFilter.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view CountryKeyPrefix = "CountryData_";

// The key with every occurrence of the prefix removed in one left-to-right pass.
std::string BareName(std::string_view key) {
    std::string name;
    std::size_t from = 0;
    for (std::size_t at = key.find(CountryKeyPrefix); at != std::string_view::npos;
         at = key.find(CountryKeyPrefix, from)) {
        name += key.substr(from, at - from);
        from = at + CountryKeyPrefix.size();
    }
    name += key.substr(from);
    return name;
}

} // namespace

std::vector<CountryData> GlobeCountryFilter::Apply(std::span<const CountryData> countries) {
    std::vector<CountryData> rows(countries.begin(), countries.end());
    for (std::size_t i = rows.size(); i-- > 0;) {
        const std::string name = BareName(rows[i].country.key);
        if (std::find(ExcludedCountries.begin(), ExcludedCountries.end(), name) != ExcludedCountries.end()) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return rows;
}
