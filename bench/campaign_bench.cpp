// The whole escape campaign from a fresh save, played by the autopilot, and
// the replay of its recording without it. Reported: game seconds per wall
// second of the played run (the time column is the played run's wall time)
// and the autopilot's share of it (what the replay saves), both from the
// same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <sstream>

#include "app/play.h"
#include "app/run_record.h"

namespace {

double seconds_of(const std::function<void()>& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Campaign(benchmark::State& state) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = 1;
  o.autopilot = true;
  o.levels = 60;  // more than the campaign has: the autopilot ends it on the episode screen
  o.quiet_log = true;
  double played_s = 0, replayed_s = 0, game_s = 0;
  int won = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    app::PlayReport played;
    played_s = seconds_of([&] { played = app::run_play(o, out, err); });
    state.SetIterationTime(played_s);
    game_s = static_cast<double>(played.frames) / 60.0;
    won = 0;
    for (const app::LevelResult& r : played.results) won += r.won;
    app::PlayOptions r;
    r.save_path = ":memory:";
    r.level = 1;
    r.quiet_log = true;
    r.replay = played.recording;
    std::ostringstream out2, err2;
    replayed_s = seconds_of([&] { app::run_play(r, out2, err2); });
  }
  state.counters["game_s"] = game_s;
  state.counters["levels_won"] = won;
  state.counters["game_s_per_wall_s"] = game_s / played_s;
  state.counters["replay_game_s_per_wall_s"] = game_s / replayed_s;
  state.counters["autopilot_share"] = played_s > 0 ? (played_s - replayed_s) / played_s : 0;
}
BENCHMARK(BM_Campaign)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
