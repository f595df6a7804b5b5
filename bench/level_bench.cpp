// Whole escape levels: building one (the compound, its navigation bake, the
// builder placing the level) in a fresh world, playing one through with the
// autopilot from the start screen to the result screen, and the frame cost
// while the level's guards are at work. The frame case prints, measured in
// the same process since the noise between processes is large, the raw
// library work of the same scene: the level's guards as kinematic capsules
// with 5 m trigger spheres and sight rays in a plain Bullet world on the
// level's own floor (fair and naive, see RawBullet), plus a Detour crowd of
// as many agents walking on the level's own baked mesh.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/autopilot.h"
#include "app/play.h"
#include "bench/bench_yard.h"
#include "core/constants.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// Levels 1, 8 and 20: no guard, four and six.
void Levels(benchmark::internal::Benchmark* b) {
  for (int level : {1, 8, 20}) b->Arg(level);
}

// Six guards each: the most any level has.
void BusiestLevels(benchmark::internal::Benchmark* b) {
  for (int level : {19, 20, 21}) b->Arg(level);
}

app::PlayOptions level_options(int level, bool autopilot) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = level;
  o.quiet_log = true;
  o.autopilot = autopilot;
  o.levels = 1;
  return o;
}

// Building a level in a fresh world, as a new process would: with the
// navigation bake read from the data folder's cache (the command's way; the
// first iteration may write it), and with the bake done afresh. The bake's
// own time is the bake_ms counter.
void level_build(benchmark::State& state, bool bake) {
  std::ostringstream out, err;
  double bake_ms = 0;
  for (auto _ : state) {
    app::PlayRun run(level_options(static_cast<int>(state.range(0)), false), out, err);
    if (!run.start()) {
      state.SkipWithError("the level did not start");
      return;
    }
    auto& nav = run.world().service<engine::NavMesh>();
    if (bake) nav.disk_cache = engine::NavBakeCache();
    run.step();  // the scene is built at the end of its first frame
    bake_ms = nav.last_bake_ms();
    benchmark::DoNotOptimize(run.world().object_count());
  }
  state.counters["bake_ms"] = bake_ms;
}
void BM_LevelBuild(benchmark::State& state) {
  level_build(state, false);
}
void BM_LevelBuildBaking(benchmark::State& state) {
  level_build(state, true);
}
BENCHMARK(BM_LevelBuild)->Apply(Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuildBaking)->Apply(Levels)->Unit(benchmark::kMillisecond);

void BM_LevelPlay(benchmark::State& state) {
  std::ostringstream out, err;
  app::PlayReport r;
  for (auto _ : state) {
    r = app::run_play(level_options(static_cast<int>(state.range(0)), true), out, err);
    out.str("");
  }
  state.counters["frames"] = static_cast<double>(r.frames);
  state.counters["won"] = !r.results.empty() && r.results.front().won;
}
BENCHMARK(BM_LevelPlay)->Apply(Levels)->Unit(benchmark::kMillisecond);

// The frame while the level runs: the autopilot presses begin, then lets the
// hero stand (or walk to and fro on the move stick, a second each way), so
// every frame has the level's guards awake and patrolling.
void level_frame(benchmark::State& state, bool walking) {
  std::ostringstream out, err;
  app::PlayOptions o = level_options(static_cast<int>(state.range(0)), false);
  o.seconds = 3600;
  o.levels = 0;
  app::PlayRun run(o, out, err);
  if (!run.start()) {
    state.SkipWithError("the level did not start");
    return;
  }
  engine::World& world = run.world();
  app::Autopilot pilot(world);
  for (int i = 0; i < 60 * 20 && !world.find("HudItems"); ++i) {
    pilot.tick();
    run.step();
  }
  if (!world.find("HudItems")) {
    state.SkipWithError("the mission did not begin");
    return;
  }
  auto& input = world.service<engine::InputDriver>();
  input.release_stick("move");
  for (int i = 0; i < 120; ++i) run.step();  // the guards' brains wake a second in
  int frame = 0;
  for (auto _ : state) {
    if (walking && frame % 60 == 0) input.stick("move", {0, frame % 120 == 0 ? 1.0f : -1.0f});
    ++frame;
    run.step();
  }
  input.release_stick("move");
  // 1 while the mission still runs at the end (no result screen yet).
  state.counters["in_play"] = world.find("HudItems") ? 1 : 0;

  vbench::report_raw_chase(state, world, 600);
}
void BM_LevelFrame(benchmark::State& state) {
  level_frame(state, false);
}
void BM_LevelFrameWalking(benchmark::State& state) {
  level_frame(state, true);
}
// A fixed stretch of play, 8 s: a hero left standing is caught in 19 and 20
// after about 11 s.
BENCHMARK(BM_LevelFrame)->Apply(BusiestLevels)->Iterations(480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameWalking)
    ->Apply(BusiestLevels)
    ->Iterations(480)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
