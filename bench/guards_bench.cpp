// Guards with their real brains, patrols and sensors, and the hero's heat
// meter, in an 80 m yard: N guards from the guard template walk four-point
// beats while the hero stands among them. Each case prints our whole frame
// (the time column) and, measured in the same process since the noise
// between processes is large, the raw library work of the same scene: a
// naive Bullet step (every guard's capsule and 5 m sphere moved, a ray per
// guard per step) plus a Detour crowd update.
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

// The hero stands in a corner of the yard, away from most beats.
const Vec3 kHero{38, 0, 38};

void build_scene(engine::World& world, int guards) {
  Constants::reset_for_tests();
  Constants::isGameOver = true;
  vbench::build_yard(world);

  HealthController* hero = vbench::add_hero(world, kHero);
  content::attach_heat_meter(world, hero->game_object());

  engine::GameObject* tmpl = content::build_guard_template(world);
  for (int i = 0; i < guards; ++i) {
    auto pts = vbench::beat(i);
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
  engine::World world;
  build_scene(world, guards);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the level did not bake");
    return;
  }
  world.step_frames(300);  // brains awake, patrols under way
  for (auto _ : state) world.step();

  vbench::RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, vbench::beats(guards),
                         vbench::GuardBody{}, 0.25f);
  vbench::RawBullet bullet(vbench::yard_boxes(), vbench::beat_starts(guards), vbench::GuardBody{});
  std::vector<Vec3> positions;
  crowd.frame(positions);
  vbench::report_raw(state, crowd, bullet, positions, kHero, 300);
}
BENCHMARK(BM_GuardsWithBrains)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
