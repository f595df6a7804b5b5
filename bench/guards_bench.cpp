// Guards with their real brains, patrols and sensors, and the hero's heat
// meter: N guards from the guard template walk four-point beats in a yard
// sized for N (the same density at every count, so the cost per guard
// should stay flat) while the hero stands in a corner. Each case prints our
// whole frame (the time column) and, measured in the same process since the
// noise between processes is large, the raw library work of the same scene:
// Bullet with the same bodies and sight rays, fair and naive (see
// RawBullet), plus a Detour crowd update.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_yard.h"
#include "combat/health_controller.h"
#include "content/templates/guard.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemy_petrol.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

void build_scene(engine::World& world, const vbench::Yard& yard, int guards) {
  Constants::reset_for_tests();
  Constants::isGameOver = true;
  yard.build(world);

  HealthController* hero = vbench::add_hero(world, yard.corner());
  content::attach_heat_meter(world, hero->game_object());

  engine::GameObject* tmpl = content::build_guard_template(world);
  for (int i = 0; i < guards; ++i) {
    auto pts = yard.beat(i);
    engine::GameObject* g = world.instantiate(*tmpl, pts[0], engine::Quat::identity());
    auto* patrol = g->get<EnemyPetrol>();
    for (Vec3 p : pts) {
      engine::GameObject* mark = world.create("PatrolPoint");
      mark->transform().set_position(p);
      patrol->points.emplace_back(mark);
    }
    g->transform().find("Cool Down Sensor")->game_object().get<CoolDownEnemyScript>()->ENEMY_ID =
        i + 1;
    g->get<AIController>()->set_enabled(true);
  }
}

void BM_GuardsWithBrains(benchmark::State& state) {
  const int guards = static_cast<int>(state.range(0));
  const vbench::Yard yard(guards);
  engine::World world;
  build_scene(world, yard, guards);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the level did not bake");
    return;
  }
  world.step_frames(300);  // brains awake, patrols under way
  for (auto _ : state) world.step();

  state.counters["yard_m"] = 2 * yard.half();

  vbench::RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, yard.beats(guards),
                         vbench::GuardBody{}, 0.25f);
  vbench::report_raw(state, crowd, yard.boxes(), yard.beat_starts(guards), vbench::GuardBody{},
                     yard.corner(), 300);
}
BENCHMARK(BM_GuardsWithBrains)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
