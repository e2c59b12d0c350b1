// Cost of the preference store's whole-file write (end of a frame with a change) and load.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/prefs/preferences.h"

namespace {

// A saved store of about what the game keeps (counters, stocks, flags, a few date texts) in
// a temporary folder of its own.
struct TypicalStore {
    TypicalStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumbrook-prefs-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        store.Open(folder / "prefs.dat");
        for (int i = 0; i < 60; ++i) store.SetInt("counter_" + std::to_string(i), i * 37);
        for (int i = 0; i < 4; ++i)
            store.SetString("date_" + std::to_string(i), "2024-05-01T18:04:09.1234567+02:00");
        store.SetFloat("volume", 0.75f);
        store.Save();
    }
    ~TypicalStore() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    engine::World world;
    engine::PreferenceStore& store = world.Service<engine::PreferenceStore>();
};

void BM_SaveAfterOneChange(benchmark::State& state) {
    TypicalStore typical;
    int32_t n = 0;
    for (auto _ : state) {
        typical.store.SetInt("counter_0", ++n);
        benchmark::DoNotOptimize(typical.store.Save());
    }
}
BENCHMARK(BM_SaveAfterOneChange)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    TypicalStore typical;
    for (auto _ : state) {
        typical.store.Open(typical.folder / "prefs.dat");
        benchmark::DoNotOptimize(typical.store.GetInt("counter_59"));
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
