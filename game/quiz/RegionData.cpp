#include "game/quiz/RegionData.h"

#include <array>
#include <string_view>

#include "game/quiz/ColumnText.h"

namespace {

constexpr std::array<std::string_view, 5> ColumnNames = {"None", "Region", "Flag", "CapitalCity", "NumOfColumns"};

} // namespace

std::string RegionData::GetValue(Column column) const {
    switch (column) {
    case Column::None:
        return {};
    case Column::Region:
        return region.key;
    case Column::Flag:
        return regionFlagPath;
    case Column::CapitalCity:
        return capitalCity.key;
    case Column::NumOfColumns:
        break;
    }
    ColumnText::ThrowInvalidColumn(ColumnNames, static_cast<std::int32_t>(column));
}
