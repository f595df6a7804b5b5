// The people who are not the guard brain, at 50 and 200 of a kind, in the
// guard benchmarks' 80 m yard: passengers walking their beats, office
// workers (some near the hero, panicking), and tutorial guards patrolling.
// Each case prints our whole frame beside the raw library work of the same
// scene measured in the same process (Bullet steps, fair and naive, plus a
// Detour crowd, as the guard benchmark reports it).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_yard.h"
#include "combat/health_controller.h"
#include "content/templates/bystander.h"
#include "content/templates/special_enemies.h"
#include "core/constants.h"
#include "enemies/civilian_ai.h"
#include "enemies/enemy_petrol.h"
#include "enemies/rando_civillian_movement.h"
#include "enemies/tutorial_ai.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using engine::GameObject;
using engine::Vec3;

const Vec3 kHero{38, 0, 38};

enum class Kind { Passenger, OfficeWorker, TutorialGuard };

std::vector<engine::Ref<GameObject>> marks(engine::World& world, const std::vector<Vec3>& at) {
  std::vector<engine::Ref<GameObject>> out;
  for (Vec3 p : at) {
    GameObject* m = world.create("Point");
    m->transform().set_position(p);
    out.emplace_back(m);
  }
  return out;
}

void build_scene(engine::World& world, Kind kind, int count) {
  Constants::reset_for_tests();
  Constants::isGameOver = true;
  Constants::isContinuePressed = true;
  vbench::build_yard(world);
  vbench::add_hero(world, kHero);

  GameObject* tmpl = kind == Kind::Passenger      ? content::build_bystander_template(world)
                     : kind == Kind::OfficeWorker ? content::build_office_worker_template(world)
                                                  : content::build_tutorial_guard_template(world);
  for (int i = 0; i < count; ++i) {
    const std::vector<Vec3> beat = vbench::beat(i);
    GameObject* g = world.instantiate(*tmpl, beat[0], engine::Quat::identity());
    switch (kind) {
      case Kind::Passenger: {
        auto* ai = g->get<CivilianAI>();
        ai->points = marks(world, beat);
        ai->turningStay = 2;
        ai->movementSpeed = 0.5f;
        g->get<engine::NavMeshAgent>()->set_enabled(true);
        break;
      }
      case Kind::OfficeWorker: {
        // Twenty places: this beat and the next four.
        std::vector<Vec3> places;
        for (int k = 0; k < 5; ++k)
          for (Vec3 p : vbench::beat(i + k)) places.push_back(p);
        g->get<randoCivillianMovement>()->position = marks(world, places);
        g->get<engine::NavMeshAgent>()->set_enabled(true);
        break;
      }
      case Kind::TutorialGuard:
        g->get<EnemyPetrol>()->points = marks(world, beat);
        break;
    }
  }
}

void run(benchmark::State& state, Kind kind) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  build_scene(world, kind, count);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the yard did not bake");
    return;
  }
  world.step_frames(300);  // beats under way
  for (auto _ : state) world.step();

  vbench::RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, vbench::beats(count),
                         vbench::GuardBody{}, 0.25f);
  vbench::report_raw(state, crowd, vbench::yard_boxes(), vbench::beat_starts(count),
                     vbench::GuardBody{}, kHero, 300);
}

void BM_Passengers(benchmark::State& state) {
  run(state, Kind::Passenger);
}
void BM_OfficeWorkers(benchmark::State& state) {
  run(state, Kind::OfficeWorker);
}
void BM_TutorialGuards(benchmark::State& state) {
  run(state, Kind::TutorialGuard);
}
BENCHMARK(BM_Passengers)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfficeWorkers)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TutorialGuards)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
