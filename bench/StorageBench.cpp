// The persistent store on a real file: one committed write of a 4 KB value (synced to disk before
// it returns, as every write is), one read of it, and opening the store (with its check). The file
// lives under the temporary folder ($TMPDIR, else /tmp): the figures are that disk's. Repeated
// runs report the median.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/PersistentStore.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// Four kilobytes of Base64 text, as a packed save record is stored.
std::string SaveRecordText() {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text(4096, 'A');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = alphabet[(i * 2654435761u) % 64];
    }
    return text;
}

void BM_StoreWrite4KB(benchmark::State& state) {
    TemporaryDirectory directory{"zemlo-store-bench"};
    Engine::PersistentStore store(directory.Path());
    std::string value = SaveRecordText();
    std::size_t round = 0;
    for (auto _ : state) {
        value[round++ % value.size()] ^= 1; // each save differs from the last
        store.SetString("GameSaveData", value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * value.size()));
}
BENCHMARK(BM_StoreWrite4KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreRead4KB(benchmark::State& state) {
    TemporaryDirectory directory{"zemlo-store-bench"};
    Engine::PersistentStore store(directory.Path());
    store.SetString("GameSaveData", SaveRecordText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetString("GameSaveData"));
    }
}
BENCHMARK(BM_StoreRead4KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreOpen(benchmark::State& state) {
    TemporaryDirectory directory{"zemlo-store-bench"};
    Engine::PersistentStore(directory.Path()).SetString("GameSaveData", SaveRecordText());
    for (auto _ : state) {
        Engine::PersistentStore store(directory.Path());
        benchmark::DoNotOptimize(store.IsPersistent());
    }
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
