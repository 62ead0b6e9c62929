#include "game/quiz/QuestionManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "framework/util/ArrayExtensions.h"

namespace {

// Block sizes are drawn from [MinBlockSize, MaxBlockSizeExclusive).
constexpr int MinBlockSize = 5;
constexpr int MaxBlockSizeExclusive = 12;
// The light post-shuffle's cursor moves by less than this (at most the row count).
constexpr int LightShuffleMaxStep = 5;

std::mt19937& RandomGenerator() {
    static std::mt19937 generator{
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    return generator;
}

// An integer in [min, max); min when the range is empty.
int RandomGeneratorRange(int min, int max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(RandomGenerator());
}

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Keys are ASCII; letters compare without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::string FoldedCopy(std::string_view text) {
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), FoldCase);
    return folded;
}

std::int32_t ParseIconIndex(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        throw Engine::Exception("The answer icon \"" + text + "\" is no 32-bit decimal integer");
    }
    return value;
}

} // namespace

template <class Row>
QuestionManager::ImportedColumns
QuestionManager::Import(std::span<const Row> dataSource, typename Row::Column promptKey, typename Row::Column iconKey,
                        typename Row::Column answersKey, const std::optional<std::string>& answerIconsSpriteSheetName,
                        typename Row::Column answerIconsKey, typename Row::Column descriptionKey, bool withExtraInfo,
                        std::int32_t questionCount, std::int32_t answerCount, const char* answersAvailableLabel) {
    using Column = typename Row::Column;
    if (dataSource.empty()) {
        throw Engine::ArgumentError("Invalid data parameter");
    }
    for (const Column column : {promptKey, iconKey, answersKey, answerIconsKey}) {
        if (column == Column::NumOfColumns) {
            throw Engine::ArgumentError("Invalid column parameter");
        }
    }
    const bool hasSheet = answerIconsSpriteSheetName.has_value() && !answerIconsSpriteSheetName->empty();
    const bool hasIconColumn = answerIconsKey != Column::None;
    if (!hasIconColumn && hasSheet) {
        throw Engine::ArgumentError("answerIconsSpriteSheet was provided, but answerIconsKey was not");
    }
    if (hasIconColumn && !hasSheet) {
        throw Engine::ArgumentError("answerIconsKey was provided, but answerIconsSpriteSheet was not");
    }
    const auto rowCount = static_cast<std::int32_t>(dataSource.size());
    if (rowCount < questionCount) {
        throw Engine::ArgumentError("Cannot generate more questions than data indexes provided (requested questions: " +
                                    std::to_string(questionCount) +
                                    ", available data length: " + std::to_string(rowCount) + ")");
    }
    if (rowCount < answerCount) {
        throw Engine::ArgumentError("Cannot generate more answers than data indexes provided (requested answers: " +
                                    std::to_string(answerCount) + ", " + answersAvailableLabel + ": " +
                                    std::to_string(rowCount) + ")");
    }

    ImportedColumns imported;
    if (hasIconColumn) {
        imported.answerIconIndexes.emplace();
    }
    if (withExtraInfo) {
        imported.extraInfos.emplace();
    }
    for (const Row& row : dataSource) {
        imported.prompts.push_back(row.GetValue(promptKey));
        imported.icons.push_back(row.GetValue(iconKey));
        imported.answers.push_back(row.GetValue(answersKey));
        if (hasIconColumn) {
            imported.answerIconIndexes->push_back(ParseIconIndex(row.GetValue(answerIconsKey)));
        }
        if (withExtraInfo) {
            imported.extraInfos->push_back(row.GetValue(descriptionKey));
        }
    }
    return imported;
}

void QuestionManager::SetupWithCountryData(std::span<const CountryData> dataSource, CountryData::Column promptKey,
                                           CountryData::Column iconKey, CountryData::Column answersKey,
                                           const std::optional<std::string>& answerIconsSpriteSheetName,
                                           CountryData::Column answerIconsKey, std::int32_t questionCount,
                                           std::int32_t answerCount) {
    Store(Import(dataSource, promptKey, iconKey, answersKey, answerIconsSpriteSheetName, answerIconsKey,
                 CountryData::Column::None, false, questionCount, answerCount, "available data length"),
          answerIconsSpriteSheetName, questionCount, answerCount);
    DoPostImport(false, false);
}

void QuestionManager::SetupWithLandmarksData(std::span<const LandmarkData> dataSource, LandmarkData::Column promptKey,
                                             LandmarkData::Column iconKey, LandmarkData::Column answersKey,
                                             const std::optional<std::string>& answerIconsSpriteSheetName,
                                             LandmarkData::Column answerIconsKey, std::int32_t questionCount,
                                             std::int32_t answerCount) {
    Store(Import(dataSource, promptKey, iconKey, answersKey, answerIconsSpriteSheetName, answerIconsKey,
                 LandmarkData::Column::None, false, questionCount, answerCount, "available data"),
          answerIconsSpriteSheetName, questionCount, answerCount);
    DoPostImport(false, true);
}

void QuestionManager::SetupWithPeopleData(std::span<const PersonData> dataSource, PersonData::Column promptKey,
                                          PersonData::Column iconKey, PersonData::Column answersKey,
                                          const std::optional<std::string>& answerIconsSpriteSheetName,
                                          PersonData::Column answerIconsKey, PersonData::Column descriptionKey,
                                          std::int32_t questionCount, std::int32_t answerCount) {
    Store(Import(dataSource, promptKey, iconKey, answersKey, answerIconsSpriteSheetName, answerIconsKey, descriptionKey,
                 true, questionCount, answerCount, "available data"),
          answerIconsSpriteSheetName, questionCount, answerCount);
    DoPostImport(true, true);
}

void QuestionManager::SetupWithRegionsData(std::span<const RegionData> dataSource, RegionData::Column promptKey,
                                           RegionData::Column iconKey, RegionData::Column answersKey,
                                           std::int32_t questionCount, std::int32_t answerCount) {
    Store(Import(dataSource, promptKey, iconKey, answersKey, std::nullopt, RegionData::Column::None,
                 RegionData::Column::None, false, questionCount, answerCount, "available data"),
          std::nullopt, questionCount, answerCount);
    DoPostImport(true, false);
}

void QuestionManager::Store(ImportedColumns imported, const std::optional<std::string>& answerIconsSpriteSheetName,
                            std::int32_t questionCount, std::int32_t answerCount) {
    // The pick of wrong answers only ends when the table has enough distinct answer texts.
    std::unordered_set<std::string> distinctAnswers;
    for (const std::string& answer : imported.answers) {
        distinctAnswers.insert(FoldedCopy(answer));
    }
    if (static_cast<std::int32_t>(distinctAnswers.size()) < answerCount) {
        throw Engine::ArgumentError(
            "Cannot generate more answers than distinct answer texts provided (requested answers: " +
            std::to_string(answerCount) + ", distinct answer texts: " + std::to_string(distinctAnswers.size()) + ")");
    }
    // The skip over rows whose prompt equals their answer only ends when some row differs.
    bool anyAskableRow = false;
    for (std::size_t row = 0; row < imported.prompts.size() && !anyAskableRow; ++row) {
        const std::string& prompt = imported.prompts[row];
        const std::string& answer = imported.answers[row];
        anyAskableRow = prompt.empty() || answer.empty() || !EqualsIgnoringCase(prompt, answer);
    }
    if (!anyAskableRow) {
        throw Engine::ArgumentError("Cannot generate questions when every row's prompt equals its answer");
    }

    prompts = std::move(imported.prompts);
    icons = std::move(imported.icons);
    answers = std::move(imported.answers);
    answerIconsSpriteSheet = answerIconsSpriteSheetName;
    answerIconIndexes = std::move(imported.answerIconIndexes);
    extraInfos = std::move(imported.extraInfos);
    shuffledQuestionIndexes.assign(prompts.size(), 0);
    numOfQuestionsToGenerate = questionCount;
    numOfAnswersToGenerate = answerCount;
}

void QuestionManager::DoPostImport(bool doFullPreShuffle, bool doLightPostShuffle) {
    const auto rowCount = static_cast<std::int32_t>(shuffledQuestionIndexes.size());
    const std::int32_t blockSize = std::min(Engine::Random::RandomRange(MinBlockSize, MaxBlockSizeExclusive), rowCount);

    Korvo::ArrayExtensions::AscendingFill(shuffledQuestionIndexes, 0);
    if (doFullPreShuffle) {
        Korvo::ArrayExtensions::Shuffle(shuffledQuestionIndexes);
    }
    ShuffleInBlocks(shuffledQuestionIndexes, blockSize);

    currentAnswerIndex = -1;
    shuffledAnswerIndexes.assign(answers.size(), 0);
    Korvo::ArrayExtensions::AscendingFill(shuffledAnswerIndexes, 0);
    if (doFullPreShuffle) {
        Korvo::ArrayExtensions::Shuffle(shuffledAnswerIndexes);
    }
    ShuffleInBlocks(shuffledAnswerIndexes, blockSize);

    // A single row has nothing to swap, and its cursor could never move past it.
    if (doLightPostShuffle && rowCount > 1) {
        const std::int32_t maxStep = std::min(rowCount, LightShuffleMaxStep);
        for (std::int32_t i = RandomGeneratorRange(0, maxStep); i < rowCount; i += RandomGeneratorRange(0, maxStep)) {
            const std::int32_t other = RandomGeneratorRange(i, i + blockSize);
            if (other < rowCount) {
                std::swap(shuffledQuestionIndexes[static_cast<std::size_t>(i)],
                          shuffledQuestionIndexes[static_cast<std::size_t>(other)]);
            }
        }
    }

    currentQuestionCount = -1;
    currentQuestionIndex = -1;
    ShouldScaleDifficulty = numOfQuestionsToGenerate > 0;
    StartNextQuestion();
}

void QuestionManager::ShuffleInBlocks(std::vector<std::int32_t>& toShuffle, std::int32_t blockSize) {
    if (blockSize < 1) {
        throw Engine::ArgumentError("blockSize must be at least 1");
    }
    const auto length = static_cast<std::int32_t>(toShuffle.size());
    for (std::int32_t start = 0; start < length; start += blockSize) {
        const std::int32_t end = std::min(start + blockSize, length - 1);
        if (start < end) {
            Korvo::ArrayExtensions::ShuffleSubset(toShuffle, start, end);
        }
    }
}

void QuestionManager::Reshuffle(std::vector<std::int32_t>& order) {
    const std::int32_t last = order.back();
    Korvo::ArrayExtensions::Shuffle(order);
    if (order.size() > 1 && order.front() == last) {
        std::swap(order.front(),
                  order[static_cast<std::size_t>(RandomGeneratorRange(1, static_cast<int>(order.size())))]);
    }
}

std::int32_t QuestionManager::IconIndex(std::int32_t row) {
    return answerIconIndexes ? (*answerIconIndexes)[static_cast<std::size_t>(row)] : -1;
}

bool QuestionManager::IsPromptTheAnswer(std::int32_t row) {
    const std::string& prompt = prompts[static_cast<std::size_t>(row)];
    const std::string& answer = answers[static_cast<std::size_t>(row)];
    return !prompt.empty() && !answer.empty() && EqualsIgnoringCase(prompt, answer);
}

void QuestionManager::AskOnly(std::span<const QuestionKey> questions) {
    if (shuffledQuestionIndexes.empty()) {
        throw Engine::InvalidOperationError("No table is set up to generate questions from");
    }
    std::vector<std::int32_t> rows;
    for (const QuestionKey& key : questions) {
        for (std::size_t row = 0; row < prompts.size(); ++row) {
            const auto index = static_cast<std::int32_t>(row);
            if (prompts[row] == key.prompt && icons[row] == key.icon && answers[row] == key.answer) {
                if (!IsPromptTheAnswer(index) && std::ranges::find(rows, index) == rows.end()) {
                    rows.push_back(index);
                }
                break;
            }
        }
    }
    if (rows.empty()) {
        throw Engine::ArgumentError("None of the questions to ask is in the table");
    }
    Korvo::ArrayExtensions::Shuffle(rows);
    shuffledQuestionIndexes = std::move(rows);
    ShouldScaleDifficulty = false;
    currentQuestionCount = -1;
    currentQuestionIndex = -1;
    StartNextQuestion();
}

void QuestionManager::StartNextQuestion() {
    if (shuffledQuestionIndexes.empty()) {
        throw Engine::InvalidOperationError("No table is set up to generate questions from");
    }
    const auto rowCount = static_cast<std::int32_t>(shuffledQuestionIndexes.size());
    ++currentQuestionCount;

    if (ShouldScaleDifficulty && numOfQuestionsToGenerate > 0) {
        const std::int32_t step = rowCount / numOfQuestionsToGenerate;
        currentQuestionIndex += step;
        currentAnswerIndex += step;
    } else {
        currentQuestionIndex += 1;
    }
    if (currentQuestionIndex >= rowCount) {
        Reshuffle(shuffledQuestionIndexes);
        currentQuestionIndex = 0;
    }

    const auto rowAt = [](const std::vector<std::int32_t>& order, std::int32_t position) {
        return order[static_cast<std::size_t>(position)];
    };
    std::int32_t item = rowAt(shuffledQuestionIndexes, currentQuestionIndex);
    while (IsPromptTheAnswer(item)) {
        if (++currentQuestionIndex >= rowCount) {
            Reshuffle(shuffledQuestionIndexes);
            currentQuestionIndex = 0;
        }
        item = rowAt(shuffledQuestionIndexes, currentQuestionIndex);
    }
    const std::string& rightAnswer = answers[static_cast<std::size_t>(item)];

    pickedAnswers.clear();
    while (static_cast<std::int32_t>(pickedAnswers.size()) < numOfAnswersToGenerate - 1) {
        if (++currentAnswerIndex >= static_cast<std::int32_t>(shuffledAnswerIndexes.size())) {
            Reshuffle(shuffledAnswerIndexes);
            currentAnswerIndex = 0;
        }
        const std::int32_t candidate = rowAt(shuffledAnswerIndexes, currentAnswerIndex);
        const std::string& text = answers[static_cast<std::size_t>(candidate)];
        const bool taken = std::ranges::any_of(
            pickedAnswers, [&text](const auto& picked) { return EqualsIgnoringCase(picked.first, text); });
        if (candidate == item || EqualsIgnoringCase(text, rightAnswer) || taken) {
            continue;
        }
        pickedAnswers.emplace_back(text, IconIndex(candidate));
    }

    const std::int32_t position = RandomGeneratorRange(0, numOfAnswersToGenerate);
    pickedAnswers.insert(pickedAnswers.begin() + position, {rightAnswer, IconIndex(item)});

    currentQuestion = QuestionData{};
    currentQuestion.prompt = prompts[static_cast<std::size_t>(item)];
    currentQuestion.icon = icons[static_cast<std::size_t>(item)];
    for (const auto& [text, iconIndex] : pickedAnswers) {
        currentQuestion.answers.push_back(text);
        currentQuestion.answerIconsSpriteSheetIndexes.push_back(iconIndex);
    }
    currentQuestion.correctAnswerIndex = position;
    currentQuestion.answerIconsSpriteSheet = answerIconsSpriteSheet;
    if (extraInfos) {
        currentQuestion.extraInfo = (*extraInfos)[static_cast<std::size_t>(item)];
    }
}

void QuestionManager::Cleanup() {
    prompts.clear();
    icons.clear();
    answers.clear();
    answerIconsSpriteSheet.reset();
    answerIconIndexes.reset();
    extraInfos.reset();
    shuffledQuestionIndexes.clear();
    shuffledAnswerIndexes.clear();
    currentQuestion = QuestionData{};
}

void QuestionManager::SeedRandomGenerator(std::uint32_t seed) { RandomGenerator().seed(seed); }
