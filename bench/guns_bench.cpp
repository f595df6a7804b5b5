// Firing guards with their real brains round a hero kept alive: N guards of
// the firing template stand in rings 5 to 7 m from him, see him, and shoot
// pooled swept bullets at him for as long as the case runs. Beside it, the
// same rings of the gunless guard template, so the guns' share of a frame
// (bullets, shells, blood splats, pools) reads as the difference. The yard
// and the guard count are those of the gunless guard benchmark.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_yard.h"
#include "combat/health_controller.h"
#include "content/templates/firing_guard.h"
#include "content/templates/guard.h"
#include "content/templates/weapons.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

const Vec3 kHero{0, 0, 0};

HealthController* build_scene(engine::World& world, int guards, bool firing) {
  Constants::reset_for_tests();
  Constants::isGameOver = true;
  vbench::build_yard(world);

  HealthController* health = vbench::add_hero(world, kHero);

  engine::GameObject* tmpl =
      firing ? content::build_firing_guard_template(world) : content::build_guard_template(world);
  // Rings of up to 60 guards each, every ring a metre further out.
  for (int i = 0; i < guards; ++i) {
    const int ring = i / 60;
    const int inRing = std::min(60, guards - ring * 60);
    const float a = (static_cast<float>(i % 60) + 0.5f * ring) * 6.2831853f / inRing;
    const float r = 5.0f + ring;
    Vec3 at{kHero.x + std::sin(a) * r, 0, kHero.z + std::cos(a) * r};
    engine::GameObject* g =
        world.instantiate(*tmpl, at, engine::Quat::euler({0, a * 57.29578f + 180, 0}));
    g->get<HealthController>()->health = 1e9f;
    g->get<AIController>()->set_enabled(true);
  }
  return health;
}

void run(benchmark::State& state, bool firing) {
  const int guards = static_cast<int>(state.range(0));
  engine::World world;
  HealthController* hero = build_scene(world, guards, firing);
  if (!world.service<engine::NavMesh>().has_mesh()) {
    state.SkipWithError("the level did not bake");
    return;
  }
  // Long enough for every guard to have seen him and the pools to have grown.
  for (int f = 0; f < 600; ++f) {
    hero->health = 100;
    world.step();
  }
  const std::size_t objects = world.object_count();
  for (auto _ : state) {
    hero->health = 100;
    world.step();
  }
  state.counters["objects_before"] = static_cast<double>(objects);
  state.counters["objects_after"] = static_cast<double>(world.object_count());
}

void BM_FiringGuards(benchmark::State& state) {
  run(state, true);
}
void BM_GunlessGuards(benchmark::State& state) {
  run(state, false);
}
BENCHMARK(BM_FiringGuards)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GunlessGuards)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
