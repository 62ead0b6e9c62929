#pragma once
// QuestionData: one multiple-choice question as the screens show it. Texts are localisation
// keys and icons image paths, as stored in the tables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QuestionData {
public:
    // The prompt column's value for the asked row; empty when the mode has no prompt column.
    std::string prompt;
    // The icon column's value for the asked row (an image path), or empty.
    std::string icon;
    // The answer texts in display order.
    std::vector<std::string> answers;
    // Position of the right answer in `answers`.
    std::int32_t correctAnswerIndex = 0;
    // Name of the sprite sheet of the answer icons, or none.
    std::optional<std::string> answerIconsSpriteSheet;
    // For each entry of `answers`, its icon's index in that sheet, or -1 without answer icons.
    std::vector<std::int32_t> answerIconsSpriteSheetIndexes;
    // Extra information about the asked row (people's descriptions), or none.
    std::optional<std::string> extraInfo;
};
