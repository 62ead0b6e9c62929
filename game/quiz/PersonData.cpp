#include "game/quiz/PersonData.h"

#include <array>
#include <string_view>

#include "game/quiz/ColumnText.h"

namespace {

constexpr std::array<std::string_view, 9> ColumnNames = {
    "None",        "Name",         "Image",        "Description",  "DateOfBirth",
    "DateOfDeath", "BirthCountry", "BirthCountrySpriteSheetIndex", "NumOfColumns",
};

} // namespace

std::string PersonData::GetValue(Column column) const {
    switch (column) {
    case Column::None:
        return {};
    case Column::Name:
        return name.key;
    case Column::Image:
        return imagePath;
    case Column::Description:
        return description.key;
    case Column::DateOfBirth:
        return dateOfBirth;
    case Column::DateOfDeath:
        return dateOfDeath;
    case Column::BirthCountry:
        return birthCountry.key;
    case Column::BirthCountrySpriteSheetIndex:
        return std::to_string(birthCountrySpriteSheetIndex);
    case Column::NumOfColumns:
        break;
    }
    ColumnText::ThrowInvalidColumn(ColumnNames, static_cast<std::int32_t>(column));
}
