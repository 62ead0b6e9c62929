#pragma once
// QuestionKey: which row a question asks about, by the values of its prompt, icon and answer
// columns as the generator read them. Stable across runs and table reloads (the values are
// localisation keys and image paths), so a key kept from one game finds its row again in the next.

#include <string>

#include "game/quiz/QuestionData.h"

struct QuestionKey {
    std::string prompt;
    std::string icon;
    std::string answer;

    // The key of the row `question` asks about.
    static QuestionKey Of(const QuestionData& question);

    bool operator==(const QuestionKey&) const = default;
};
