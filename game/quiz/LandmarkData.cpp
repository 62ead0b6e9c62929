#include "game/quiz/LandmarkData.h"

#include <array>
#include <string_view>

#include "game/quiz/ColumnText.h"

namespace {

constexpr std::array<std::string_view, 7> ColumnNames = {
    "None", "Landmark", "Image", "Region", "RegionSpriteSheetIndex", "RecognisabilityFactor", "NumOfColumns",
};

} // namespace

std::string LandmarkData::GetValue(Column column) const {
    switch (column) {
    case Column::None:
        return {};
    case Column::Landmark:
        return landmark.key;
    case Column::Image:
        return imagePath;
    case Column::Region:
        return region.key;
    case Column::RegionSpriteSheetIndex:
        return std::to_string(regionSpriteSheetIndex);
    case Column::RecognisabilityFactor:
        return ColumnText::FromFloat(recognisabilityFactor);
    case Column::NumOfColumns:
        break;
    }
    ColumnText::ThrowInvalidColumn(ColumnNames, static_cast<std::int32_t>(column));
}
