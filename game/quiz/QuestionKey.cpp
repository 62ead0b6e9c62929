#include "game/quiz/QuestionKey.h"

QuestionKey QuestionKey::Of(const QuestionData& question) {
    const auto right = static_cast<std::size_t>(question.correctAnswerIndex);
    return {question.prompt, question.icon, right < question.answers.size() ? question.answers[right] : std::string()};
}
