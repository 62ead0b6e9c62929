#pragma once
// MissedQuestion: a question the player answered wrongly or let time out on, with what is needed
// to show it again later and to ask it again: the mode, the asked row (its prompt text or picture
// and its right answer), the player's choice and the answers' small icons.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/quiz/CountryData.h"
#include "game/quiz/QuestionData.h"
#include "game/quiz/QuestionKey.h"

struct MissedQuestion {
    // The mode's GUID string.
    std::string gameMode;
    QuestionKey question;
    // The answer the player chose; none when the countdown ran out.
    std::optional<std::string> chosenAnswer;
    // The sheet of the answers' icons ("CountryFlagsSmall"), or empty when the mode has none.
    std::string answerIconsSpriteSheet;
    // The icons of the chosen and the right answer in that sheet; -1 for none.
    std::int32_t chosenAnswerIcon = -1;
    std::int32_t rightAnswerIcon = -1;

    // `question` of mode `gameMode` missed by choosing position `selectedIndex` (-1 for a timeout).
    static MissedQuestion Of(const std::string& gameMode, const QuestionData& question, std::int32_t selectedIndex);

    // The country row the question asked about or answered with (its prompt or, failing that, its
    // right answer is a country's key), for showing its capital and continent; none otherwise.
    const CountryData* Country(std::span<const CountryData> countries) const;

    bool operator==(const MissedQuestion&) const = default;
};
