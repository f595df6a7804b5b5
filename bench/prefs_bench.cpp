// The cost of one committed set in the save file (WAL, synchronous NORMAL):
// the game writes progress at once, sometimes mid-level, so this is paid on a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;

void BM_PrefsCommittedSet(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("vostrand-prefs-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    engine::Log log;
    engine::Prefs prefs;
    if (!prefs.open_file((dir / "save.db").string(), log)) {
      state.SkipWithError("the save file could not be opened");
      return;
    }
    // A realistic spread of keys, so the table has depth.
    for (int i = 0; i < 200; ++i) prefs.set_int("STARS" + std::to_string(i), 1);
    int n = 0;
    for (auto _ : state) {
      prefs.set_int("PlayerCash", n++);
      // Keep the journal bounded as scene loads would, outside the timed set.
      if ((n & 511) == 0) {
        state.PauseTiming();
        prefs.checkpoint();
        state.ResumeTiming();
      }
    }
    benchmark::DoNotOptimize(prefs.get_int("PlayerCash"));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PrefsCommittedSet)->Unit(benchmark::kMicrosecond);

}  // namespace
