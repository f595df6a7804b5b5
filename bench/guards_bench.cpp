// Guards with their real brains, patrols and sensors, and the hero's heat
// meter: N guards from the guard template walk four-point beats in a yard
// sized for N (the same density at every count, so the cost per guard
// should stay flat) while the hero stands in a corner. Each case prints our
// whole frame (the time column) and, measured in the same process since the
// noise between processes is large, the raw library work of the same scene:
// Bullet with the same bodies and sight rays, fair and naive (see
// RawBullet), plus a Detour crowd update.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/bench_yard.h"
#include "enemies/ai_controller.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

// Out of line, so a profiler can collect the timed frames alone
// (valgrind --toggle-collect=*guard_frame*) and count them by its calls.
[[gnu::noinline]] void guard_frame(engine::World& world) {
  world.step();
}

void BM_GuardsWithBrains(benchmark::State& state) {
  const int guards = static_cast<int>(state.range(0));
  const vbench::Yard yard(guards);
  engine::World world;
  vbench::build_guard_scene(world, yard, guards);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the level did not bake");
    return;
  }
  world.step_frames(300);  // brains awake, patrols under way
  for (auto _ : state) guard_frame(world);

  state.counters["yard_m"] = 2 * yard.half();

  vbench::RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, yard.beats(guards),
                         vbench::GuardBody{}, 0.25f);
  vbench::report_raw(state, crowd, yard.boxes(), yard.beat_starts(guards), vbench::GuardBody{},
                     yard.corner(), 300);
}
// The library picks how many frames to time from how fast they run, so two
// profiles of different builds would cover different frames of the patrol;
// VOSTRAND_GUARD_FRAMES=N times the same N frames in every run instead.
void GuardCounts(benchmark::internal::Benchmark* b) {
  for (int guards : {10, 50, 200, 500, 1000}) b->Arg(guards);
  if (const char* frames = std::getenv("VOSTRAND_GUARD_FRAMES"); frames && std::atoi(frames) > 0)
    b->Iterations(std::atoi(frames));
}
BENCHMARK(BM_GuardsWithBrains)->Apply(GuardCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
