// BytePacking of a graph shaped like the save record: a dozen named members and a dictionary
// of sixteen text-keyed records of three integers, kept as parallel arrays of keys and values.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/util/BytePacking.h"

namespace {

struct Entry {
    static constexpr std::string_view TypeName = "Entry";
    std::int32_t correct = 0;
    std::int32_t wrong = 0;
    std::int32_t best = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("correct", value.correct);
        visitor("wrong", value.wrong);
        visitor("best", value.best);
    }
};

struct EntryTable {
    static constexpr std::string_view TypeName = "EntryTable";
    std::vector<std::string> keys;
    std::vector<Entry> values;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("keys", value.keys);
        visitor("values", value.values);
    }
};

struct SaveRecord {
    static constexpr std::string_view TypeName = "SaveRecord";
    std::int32_t livesRemaining = 3;
    std::int32_t coins = 0;
    std::int64_t highScore = 0;
    std::int32_t level = 1;
    float musicVolume = 1;
    float soundVolume = 1;
    bool adsRemoved = false;
    bool tutorialDone = false;
    std::string playerName;
    std::string language;
    std::string lastMode;
    Engine::Serialization::DateTime lastPlayed;
    EntryTable tallies;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("livesRemaining", value.livesRemaining);
        visitor("coins", value.coins);
        visitor("highScore", value.highScore);
        visitor("level", value.level);
        visitor("musicVolume", value.musicVolume);
        visitor("soundVolume", value.soundVolume);
        visitor("adsRemoved", value.adsRemoved);
        visitor("tutorialDone", value.tutorialDone);
        visitor("playerName", value.playerName);
        visitor("language", value.language);
        visitor("lastMode", value.lastMode);
        visitor("lastPlayed", value.lastPlayed);
        visitor("tallies", value.tallies);
    }
};

SaveRecord MakeRecord() {
    SaveRecord record;
    record.livesRemaining = 2;
    record.coins = 1250;
    record.highScore = 98'765;
    record.level = 14;
    record.musicVolume = 0.8f;
    record.soundVolume = 0.6f;
    record.adsRemoved = true;
    record.tutorialDone = true;
    record.playerName = "Player One";
    record.language = "en";
    record.lastMode = "GameModes.CapitalsMode";
    record.lastPlayed = {638'400'000'000'000'000, Engine::Serialization::DateTimeKind::Utc};
    for (int i = 0; i < 16; ++i) {
        record.tallies.keys.push_back("category" + std::to_string(i));
        record.tallies.values.push_back({i * 10, i, i * 3});
    }
    return record;
}

void BM_BytePackingPack(benchmark::State& state) {
    const SaveRecord record = MakeRecord();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = Korvo::BytePacking::Pack(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_BytePackingPack);

void BM_BytePackingUnpack(benchmark::State& state) {
    const auto bytes = Korvo::BytePacking::Pack(MakeRecord());
    for (auto _ : state) {
        auto record = Korvo::BytePacking::Unpack<SaveRecord>(bytes);
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BytePackingUnpack);

} // namespace
