// The save game on a real store file: one write of the game's record (pack, Base64, a committed
// store write synced to disk) and one load (store read, Base64, reading the entries, validation),
// as the player's save data and the platform's saved-data module do them. The record holds
// statistics for every game mode. The file lives under the temporary folder ($TMPDIR, else /tmp):
// the write figures are that disk's. Repeated runs report the median.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PersistentStore.h"
#include "framework/platform/PlayerSavedData.h"
#include "framework/platform/StoredBytes.h"
#include "framework/players/SaveGameEntries.h"
#include "game/services/SavedGameModeGUIDs.h"
#include "game/services/ZemloSaveGame.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// A record after some play: every mode played, the choices made.
ZemloSaveGame PlayedRecord() {
    ZemloSaveGame record("Ada Lovelace");
    record.Reset();
    record.Validate();
    std::uint32_t n = 1;
    for (const std::string_view mode : SavedGameModeGUIDs) {
        record.gameModeSavedData->Set(std::string(mode), GameModeSavedData{n, n * 210, n * 3100});
        ++n;
    }
    record.numOfSessionsPlayed = 57;
    record.userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
    record.dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentGiven;
    record.languageOverride = Korvo::Language::Language::FrenchFR;
    record.dailyScore = 1840;
    return record;
}

void BM_SaveGameWrite(benchmark::State& state) {
    TemporaryDirectory directory{"zemlo-save-bench"};
    Engine::PersistentStore store(directory.Path());
    store.MakeCurrent();
    ZemloSaveGame record = PlayedRecord();
    for (auto _ : state) {
        ++record.dailyScore; // each save differs from the last
        Korvo::StoredBytes::Write(Korvo::PlayerSavedData::cDataKey, record.Pack());
    }
    state.counters["storedChars"] = static_cast<double>(store.GetString(Korvo::PlayerSavedData::cDataKey, "").size());
}
BENCHMARK(BM_SaveGameWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveGameLoad(benchmark::State& state) {
    TemporaryDirectory directory{"zemlo-save-bench"};
    Engine::PersistentStore store(directory.Path());
    store.MakeCurrent();
    Korvo::StoredBytes::Write(Korvo::PlayerSavedData::cDataKey, PlayedRecord().Pack());
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = Korvo::StoredBytes::Read(Korvo::PlayerSavedData::cDataKey);
        Korvo::Players::SaveGameEntries entries = Korvo::Players::SaveGameEntries::Read<ZemloSaveGame>(bytes);
        ZemloSaveGame loaded(entries);
        loaded.Validate();
        benchmark::DoNotOptimize(loaded.gameModeSavedData);
    }
}
BENCHMARK(BM_SaveGameLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
