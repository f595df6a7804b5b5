// Volleys of tank rockets: each rocket flies a short straight shot, leaves an
// explosion that shrinks away, and both go back where they came from. Pooled
// (the turret's way) beside created and destroyed each time.
#include <benchmark/benchmark.h>

#include "core/object_pool.h"
#include "engine/core/curve.h"
#include "engine/scene/world.h"
#include "modes/tank/bullet.h"
#include "modes/tank/explosion.h"

namespace {

void BM_TankVolley(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool pooled = state.range(1) != 0;
  engine::World world;
  engine::GameObject* blast = world.create_template("Blast");
  auto* ex = blast->add<Explosion>();
  ex->duration = 0.1f;
  ex->animationCurve = engine::AnimationCurve::ease_in_out(0, 0, 1, 1);
  engine::GameObject* shell = world.create_template("Rocket");
  auto* b = shell->add<Bullet>();
  b->explosionPrefab = blast;
  b->shootDistance = 2;
  b->shootSpeed = 40;
  if (pooled) {
    ObjectPool::CreatePool(*shell, count);
    ObjectPool::CreatePool(*blast, count);
  }
  world.step();
  auto volley = [&] {
    for (int i = 0; i < count; ++i) {
      engine::Vec3 at{static_cast<float>(i % 40) * 3, 1, static_cast<float>(i / 40) * 3};
      if (engine::GameObject* shot = ObjectPool::Spawn(*shell, at))
        if (auto* rocket = shot->get<Bullet>()) {
          rocket->onSpawn(true, 10);
          rocket->fire();
        }
    }
    // Long enough for every rocket to land and every explosion to end.
    world.step_frames(14);
  };
  volley();  // warm: the pools hold their copies
  for (auto _ : state) volley();
  state.counters["objects"] = static_cast<double>(world.object_count());
}
BENCHMARK(BM_TankVolley)
    ->ArgNames({"rockets", "pooled"})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
