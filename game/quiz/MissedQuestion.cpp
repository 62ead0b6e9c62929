#include "game/quiz/MissedQuestion.h"

#include <algorithm>

MissedQuestion MissedQuestion::Of(const std::string& gameMode, const QuestionData& question, std::int32_t selectedIndex) {
    const auto iconAt = [&question](std::int32_t position) {
        const auto index = static_cast<std::size_t>(position);
        return position >= 0 && index < question.answerIconsSpriteSheetIndexes.size() ? question.answerIconsSpriteSheetIndexes[index] : -1;
    };
    MissedQuestion missed;
    missed.gameMode = gameMode;
    missed.question = QuestionKey::Of(question);
    if (selectedIndex >= 0 && static_cast<std::size_t>(selectedIndex) < question.answers.size()) {
        missed.chosenAnswer = question.answers[static_cast<std::size_t>(selectedIndex)];
        missed.chosenAnswerIcon = iconAt(selectedIndex);
    }
    missed.answerIconsSpriteSheet = question.answerIconsSpriteSheet.value_or("");
    missed.rightAnswerIcon = iconAt(question.correctAnswerIndex);
    return missed;
}

const CountryData* MissedQuestion::Country(std::span<const CountryData> countries) const {
    for (const std::string* key : {&question.prompt, &question.answer}) {
        if (key->empty()) {
            continue;
        }
        const auto found = std::ranges::find_if(countries, [key](const CountryData& row) { return row.country.key == *key; });
        if (found != countries.end()) {
            return &*found;
        }
    }
    return nullptr;
}
