#pragma once
// GlobeCountryFilter: the countries the globe cannot show well (too small to pick out), which
// the globe mode leaves out of its copy of the country table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "game/quiz/CountryData.h"

class GlobeCountryFilter {
public:
    // Bare country names: a country key with every "CountryData_" removed.
    static constexpr std::array<std::string_view, 32> ExcludedCountries = {
        "Singapore", "Luxembourg", "Lebanon", "Bahrain",
        "TrinidadandTobago", "Mauritius", "Malta", "VaticanCity",
        "Liechtenstein", "Monaco", "Barbados", "Maldives",
        "Andorra", "CapeVerde", "SaintLucia", "SanMarino",
        "AntiguaandBarbuda", "Seychelles", "Gambia", "Grenada",
        "SaintKittsandNevis", "Samoa", "SaintVincentandGrenadines", "Comoros",
        "Dominica", "Tonga", "SaoTomeandPrincipe", "FederatedStatesofMicronesia",
        "Palau", "MarshallIslands", "Nauru", "Tuvalu",
    };

    // A copy of `countries` without the rows whose bare name equals (exactly, letter case
    // included) one of ExcludedCountries; the other rows keep their order.
    static std::vector<CountryData> Apply(std::span<const CountryData> countries);
};
