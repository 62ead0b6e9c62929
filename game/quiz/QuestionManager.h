#pragma once
// QuestionManager: turns one data table into an endless stream of multiple-choice questions.
// A game mode calls one of the four set-ups with the table and the columns that serve as
// prompt, icon, answer and answer icon; each set-up generates question 0 at once, and every
// StartNextQuestion the next one.
//
// Rows are asked in nearly their stored order (lightly shuffled in blocks), and a session of a
// fixed length strides through the whole table, so a table stored from easy to hard grows
// harder as the session goes on. Wrong answers come from a second cursor over a second
// nearly-ordered order. Answers of one question are distinct without regard to letter case.
//
// One process-wide instance (all state is static), used from the game thread only. Block sizes
// and every full or block shuffle draw from Engine::Random; the light post-shuffle, the swap
// after a wrap-around and the right answer's position draw from the generator's own source,
// seeded from the clock when first used.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/quiz/CountryData.h"
#include "game/quiz/LandmarkData.h"
#include "game/quiz/PersonData.h"
#include "game/quiz/QuestionData.h"
#include "game/quiz/QuestionKey.h"
#include "game/quiz/RegionData.h"

class QuestionManager {
public:
    // Whether the next StartNextQuestion strides through the table; set by every set-up when
    // the session has a question count. The in-game state clears it for the step after a
    // wrong answer.
    static inline bool ShouldScaleDifficulty = false;

    // Set-ups: each validates its arguments (Engine::ArgumentError, leaving the generator
    // unchanged), reads the named columns of every row, builds the two orders and generates
    // question 0. A sheet name goes with an answer-icon column; neither may come alone.
    // Countries: no full pre-shuffle, no light post-shuffle.
    static void SetupWithCountryData(std::span<const CountryData> dataSource, CountryData::Column promptKey,
                                     CountryData::Column iconKey, CountryData::Column answersKey,
                                     const std::optional<std::string>& answerIconsSpriteSheetName,
                                     CountryData::Column answerIconsKey, std::int32_t numOfQuestionsToGenerate,
                                     std::int32_t numOfAnswersToGenerate);
    // Landmarks: the light post-shuffle only.
    static void SetupWithLandmarksData(std::span<const LandmarkData> dataSource, LandmarkData::Column promptKey,
                                       LandmarkData::Column iconKey, LandmarkData::Column answersKey,
                                       const std::optional<std::string>& answerIconsSpriteSheetName,
                                       LandmarkData::Column answerIconsKey, std::int32_t numOfQuestionsToGenerate,
                                       std::int32_t numOfAnswersToGenerate);
    // People: both shuffles; `descriptionKey` is the extra-information column.
    static void SetupWithPeopleData(std::span<const PersonData> dataSource, PersonData::Column promptKey,
                                    PersonData::Column iconKey, PersonData::Column answersKey,
                                    const std::optional<std::string>& answerIconsSpriteSheetName,
                                    PersonData::Column answerIconsKey, PersonData::Column descriptionKey,
                                    std::int32_t numOfQuestionsToGenerate, std::int32_t numOfAnswersToGenerate);
    // Regions: the full pre-shuffle only; no answer icons.
    static void SetupWithRegionsData(std::span<const RegionData> dataSource, RegionData::Column promptKey,
                                     RegionData::Column iconKey, RegionData::Column answersKey,
                                     std::int32_t numOfQuestionsToGenerate, std::int32_t numOfAnswersToGenerate);

    // From now on asks only the rows of the set-up table that `questions` name (each once, in a
    // shuffled order that is reshuffled whenever it runs out), without the difficulty stride;
    // wrong answers still come from the whole table. Counting restarts and question 0 is
    // generated afresh. Keys that name no askable row are passed over; when none is left this is
    // an Engine::ArgumentError and the generator is unchanged. Before any set-up it is an
    // invalid-operation error.
    static void AskOnly(std::span<const QuestionKey> questions);
    // Generates the next question into the current question. Before any set-up (or after
    // Cleanup) this is an invalid-operation error.
    static void StartNextQuestion();
    static const QuestionData& GetCurrentQuestion() { return currentQuestion; }
    // The number of questions generated so far minus one (0 for the first question).
    static std::int32_t GetCurrentQuestionCount() { return currentQuestionCount; }
    // Drops the tables and orders and clears the current question.
    static void Cleanup();

    // Shuffles each block [start, start + blockSize) of `toShuffle` within itself, with every
    // block's end capped at the last position, so the last entry never moves. A block size
    // below 1 is an argument error.
    static void ShuffleInBlocks(std::vector<std::int32_t>& toShuffle, std::int32_t blockSize);

    // Restarts the generator's own random source from `seed`, so that runs can be repeated.
    static void SeedRandomGenerator(std::uint32_t seed);

    // The orders in which rows are asked and drawn as wrong answers, and the cursors into them.
    static std::span<const std::int32_t> ShuffledQuestionIndexes() { return shuffledQuestionIndexes; }
    static std::int32_t CurrentQuestionIndex() { return currentQuestionIndex; }
    static std::span<const std::int32_t> ShuffledAnswerIndexes() { return shuffledAnswerIndexes; }
    static std::int32_t CurrentAnswerIndex() { return currentAnswerIndex; }

private:
    // The columns of a table as read by a set-up, before they are stored.
    struct ImportedColumns {
        std::vector<std::string> prompts;
        std::vector<std::string> icons;
        std::vector<std::string> answers;
        std::optional<std::vector<std::int32_t>> answerIconIndexes;
        std::optional<std::vector<std::string>> extraInfos;
    };

    template <class Row>
    static ImportedColumns Import(std::span<const Row> dataSource, typename Row::Column promptKey,
                                  typename Row::Column iconKey, typename Row::Column answersKey,
                                  const std::optional<std::string>& answerIconsSpriteSheetName,
                                  typename Row::Column answerIconsKey, typename Row::Column descriptionKey,
                                  bool withExtraInfo, std::int32_t numOfQuestionsToGenerate,
                                  std::int32_t numOfAnswersToGenerate, const char* answersAvailableLabel);
    // Refuses tables on which question generation could not end, then stores the columns.
    static void Store(ImportedColumns imported, const std::optional<std::string>& answerIconsSpriteSheetName,
                      std::int32_t numOfQuestionsToGenerate, std::int32_t numOfAnswersToGenerate);
    // Builds both orders and generates question 0.
    static void DoPostImport(bool doFullPreShuffle, bool doLightPostShuffle);
    // Reshuffles a used-up order whole, never letting its old final entry come first.
    static void Reshuffle(std::vector<std::int32_t>& order);
    static std::int32_t IconIndex(std::int32_t row);
    // Whether `row`'s prompt equals its answer (without regard to case), so it is never asked.
    static bool IsPromptTheAnswer(std::int32_t row);

    static inline std::int32_t numOfQuestionsToGenerate = 0;
    static inline std::int32_t numOfAnswersToGenerate = 0;
    static inline std::vector<std::string> prompts;
    static inline std::vector<std::string> icons;
    static inline std::vector<std::string> answers;
    static inline std::optional<std::string> answerIconsSpriteSheet;
    static inline std::optional<std::vector<std::int32_t>> answerIconIndexes;
    static inline std::optional<std::vector<std::string>> extraInfos;
    static inline std::int32_t currentQuestionCount = 0;
    static inline std::int32_t currentQuestionIndex = 0;
    static inline std::vector<std::int32_t> shuffledQuestionIndexes;
    static inline std::int32_t currentAnswerIndex = 0;
    static inline std::vector<std::int32_t> shuffledAnswerIndexes;
    static inline QuestionData currentQuestion;
    static inline std::vector<std::pair<std::string, std::int32_t>> pickedAnswers;
};
