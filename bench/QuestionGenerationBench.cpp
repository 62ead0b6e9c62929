// Question generation over the game's own country table: one question of a text mode (a
// country's capital, names as prompt and answers) and of a flag mode (no prompt, the flag as the
// icon, country names as answers), as a session of 25 questions strides through the table and
// wraps around.

#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/core/KorvoRegistration.h"
#include "game/ZemloApplication.h"
#include "game/quiz/CountryData.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace {

constexpr std::int32_t QuestionsInASession = 25;

// The country table as the build copies it into the content root, loaded once.
const CountryDataLibrary* CountryTable(benchmark::State& state) {
    static const std::unique_ptr<Engine::DataAsset> asset = [] {
        Engine::Runtime runtime;
        Korvo::RegisterKorvoTypes(runtime.Types());
        ZemloApplication::RegisterZemloTypes(runtime.Types());
        try {
            return Engine::DataAssets::LoadFile(std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / "Libraries" /
                                                "CountryDataLibrary.json");
        } catch (const std::exception&) {
            return std::unique_ptr<Engine::DataAsset>();
        }
    }();
    const auto* table = dynamic_cast<const CountryDataLibrary*>(asset.get());
    if (table == nullptr) {
        state.SkipWithError("the content root has no country table");
    }
    return table;
}

void Generate(benchmark::State& state, CountryData::Column prompt, CountryData::Column answers) {
    const CountryDataLibrary* table = CountryTable(state);
    if (table == nullptr) {
        return;
    }
    Engine::Random::InitState(1);
    QuestionManager::SeedRandomGenerator(1);
    QuestionManager::SetupWithCountryData(table->GetCountryData(), prompt, CountryData::Column::FlagImage, answers,
                                          std::nullopt, CountryData::Column::None, QuestionsInASession,
                                          Quiz::NumOfAnswersToGenerate);
    for (auto _ : state) {
        QuestionManager::StartNextQuestion();
        benchmark::DoNotOptimize(QuestionManager::GetCurrentQuestion().correctAnswerIndex);
    }
    state.counters["rows"] = static_cast<double>(table->GetCountryData().size());
    QuestionManager::Cleanup();
}

void BM_QuestionCapitalOfACountry(benchmark::State& state) {
    Generate(state, CountryData::Column::Country, CountryData::Column::CapitalCity);
}
BENCHMARK(BM_QuestionCapitalOfACountry);

void BM_QuestionCountryOfAFlag(benchmark::State& state) {
    Generate(state, CountryData::Column::None, CountryData::Column::Country);
}
BENCHMARK(BM_QuestionCountryOfAFlag);

// A session's set-up: the columns read from every row, both orders built, the first question.
void BM_QuestionSessionSetup(benchmark::State& state) {
    const CountryDataLibrary* table = CountryTable(state);
    if (table == nullptr) {
        return;
    }
    for (auto _ : state) {
        QuestionManager::SetupWithCountryData(table->GetCountryData(), CountryData::Column::Country,
                                              CountryData::Column::FlagImage, CountryData::Column::CapitalCity,
                                              std::nullopt, CountryData::Column::None, QuestionsInASession,
                                              Quiz::NumOfAnswersToGenerate);
        benchmark::DoNotOptimize(QuestionManager::GetCurrentQuestion().correctAnswerIndex);
    }
    QuestionManager::Cleanup();
}
BENCHMARK(BM_QuestionSessionSetup)->Unit(benchmark::kMicrosecond);

} // namespace
