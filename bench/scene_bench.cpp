// The engine's own cost: a scene of 1,000 objects, each with one component
// that updates every frame.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"

namespace {

struct Spinner : engine::Behaviour<Spinner> {
  float angle = 0;
  void update() override {
    angle += 90.0f * world().time().delta_time();
    transform().set_local_euler_angles({0, angle, 0});
  }
};

void BM_EmptySceneFrame(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) world.create("o")->add<Spinner>();
  world.step();
  for (auto _ : state) world.step();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptySceneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
