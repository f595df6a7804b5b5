// Guide arrows: each asks the navigation server for the way from its hero to
// its target every frame, so N arrows cost N path queries a frame. Each case
// prints our frame with N arrows (the time column), the arrows' pass alone
// (arrows_us), and the same N path queries made straight through Detour in
// the same process (raw_paths_us).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_yard.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"
#include "level_content/guiding_arrow.h"

namespace {

using engine::Vec3;

struct Walk {
  Vec3 from, to;
};

// Across the yard and round its pillars, a different way for each arrow.
Walk walk(int i) {
  const std::vector<Vec3> a = vbench::beat(i), b = vbench::beat(i + 97);
  return {a[0], b[2]};
}

void BM_GuideArrows(benchmark::State& state) {
  const int arrows = static_cast<int>(state.range(0));
  engine::World world;
  vbench::build_yard(world);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the yard did not bake");
    return;
  }
  Constants::ComputerRoomReached = false;
  std::vector<GuidingArrow*> all;
  for (int i = 0; i < arrows; ++i) {
    const Walk w = walk(i);
    engine::GameObject* hero = world.create("Hero");
    hero->transform().set_position(w.from);
    auto* agent = hero->add<engine::NavMeshAgent>();
    engine::GameObject* target = world.create("ComputerRoom");
    target->transform().set_position(w.to);
    engine::GameObject* arrow = world.create("GuidingArrow", &hero->transform());
    auto* guide = arrow->add<GuidingArrow>();
    guide->agent = agent;
    guide->ComputerRoom = target;
    all.push_back(guide);
  }
  world.step_frames(10);
  for (auto _ : state) world.step();

  state.counters["arrows_us"] = vbench::micros_per_frame(300, [&] {
    for (GuidingArrow* g : all) g->update();
  });
  vbench::RawPathQuery raw(engine::NavMesh::collect(world), nav.settings);
  int corners = 0;
  state.counters["raw_paths_us"] = vbench::micros_per_frame(300, [&] {
    for (int i = 0; i < arrows; ++i) {
      const Walk w = walk(i);
      corners += raw.corners(w.from, w.to);
    }
  });
  benchmark::DoNotOptimize(corners);
}
BENCHMARK(BM_GuideArrows)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
