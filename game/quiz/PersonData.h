#pragma once
// PersonData: one row of the famous-people table. Filled by loading PeopleDataLibrary; read-only
// at run time.

#include <cstdint>
#include <string>

#include "framework/language/LocalisationKey.h"

class PersonData {
public:
    // The columns, one-to-one and in order with the fields below.
    enum class Column : std::int32_t {
        None = 0,
        Name = 1,
        Image = 2,
        Description = 3,
        DateOfBirth = 4,
        DateOfDeath = 5,
        BirthCountry = 6,
        BirthCountrySpriteSheetIndex = 7,
        NumOfColumns = 8,
    };

    Korvo::Language::LocalisationKey name;
    // The person's portrait, relative to the image root.
    std::string imagePath;
    // A short description of the person.
    Korvo::Language::LocalisationKey description;
    std::string dateOfBirth;
    std::string dateOfDeath;
    // The country of birth: a country key ("CountryData_France").
    Korvo::Language::LocalisationKey birthCountry;
    // Index of that country's flag in the sprite sheet "CountryFlagsSmall".
    std::int32_t birthCountrySpriteSheetIndex = 0;

    // The column as text, as CountryData::GetValue.
    std::string GetValue(Column column) const;
};
