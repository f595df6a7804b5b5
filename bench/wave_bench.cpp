// Wave units coming at the gunner and firing at him, at 12 (the spawner's
// most at once), 50 and 150 (the unlocking scheme's most in a level), in the
// guard benchmarks' 80 m yard. Each case prints our whole frame beside the
// raw library work of as many bodies in the same yard, measured in the same
// process (a naive Bullet step plus a Detour crowd).
//
// The units start on four rings round the gunner, a quarter on each, so at
// every count the same share of them has arrived and fires while the rest
// still walk in. Each timed window is the same stretch of a fresh wave: a
// world stepped on and on would time the walkers at one count and a crowd
// standing still at another, whichever the iteration count happened to reach.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "app/play.h"
#include "bench/bench_yard.h"
#include "content/scenes/wave_gunner.h"
#include "content/scenes/wave_level.h"
#include "core/object_pool.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"
#include "modes/wave/as_level_manager.h"
#include "modes/wave/enemy_soldier_script.h"
#include "modes/wave/lmc.h"

namespace {

using engine::GameObject;
using engine::Vec3;

const Vec3 kGunner{0, 0, 0};
constexpr float kRings[] = {12, 20, 28, 36};  // metres from the gunner
constexpr int kWarmFrames = 300;              // the inner rings have arrived
constexpr int kTimedFrames = 120;

bool in_a_pillar(Vec3 p) {
  for (const vbench::Box& b : vbench::yard_boxes())
    if (b.centre.y > 0 && std::fabs(p.x - b.centre.x) < b.half.x + 1 &&
        std::fabs(p.z - b.centre.z) < b.half.z + 1)
      return true;
  return false;
}

// Unit i on ring i mod 4, spread round it by the golden angle, clear of the pillars.
Vec3 start_of(int i) {
  const float angle = static_cast<float>(i) * 2.39996f;
  float radius = kRings[i % 4];
  Vec3 at;
  do {
    at = kGunner + Vec3{std::cos(angle) * radius, 0, std::sin(angle) * radius};
    radius += 1.5f;
  } while (in_a_pillar(at));
  return at;
}

void build_scene(engine::World& world, int count) {
  app::reset_game_statics();
  vbench::build_yard(world);
  content::build_wave_gunner(world)->transform().set_position(kGunner);
  LevelData level;
  EnemyDO soldier;
  soldier.health = 1000;  // nobody dies while it is timed
  soldier.fireDamage = 1;
  soldier.fireRate = 0.5f;
  soldier.moveSpeed = 1.2f;
  soldier.stopDistance = 6;
  soldier.recycleDelay = 3;
  level.enemyCount = {count};
  level.enemyData = {soldier};
  LMC::currentLevelData = level;
  GameObject* tmpl = content::build_wave_soldier_template(world);
  ObjectPool::CreatePool(*tmpl, count);
  for (int i = 0; i < count; ++i) {
    GameObject* g = ObjectPool::Spawn(*tmpl, start_of(i), engine::Quat::identity());
    auto* unit = g->get<EnemySoldierScript>();
    unit->isRayCastFire = true;
    unit->onSoldierSpawnSAD(soldier);
  }
}

void BM_WaveUnits(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  int firing = 0;
  for (auto _ : state) {
    engine::World world;
    build_scene(world, count);
    if (!world.service<engine::NavMesh>().has_mesh()) {
      state.SkipWithError("the yard did not bake");
      return;
    }
    world.step_frames(kWarmFrames);
    const auto t0 = std::chrono::steady_clock::now();
    world.step_frames(kTimedFrames);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
    state.SetIterationTime(took.count() / kTimedFrames);  // one frame's time
    firing = 0;
    for (EnemySoldierScript* s : world.find_objects_of_type<EnemySoldierScript>())
      firing += s->isFiring;
  }
  state.counters["firing"] = firing;

  engine::World world;
  build_scene(world, count);
  auto& nav = world.service<engine::NavMesh>();
  vbench::RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, vbench::beats(count),
                         vbench::GuardBody{}, 0.25f);
  vbench::report_raw(state, crowd, vbench::yard_boxes(), vbench::beat_starts(count),
                     vbench::GuardBody{}, kGunner, 300);
}
BENCHMARK(BM_WaveUnits)
    ->Arg(12)
    ->Arg(50)
    ->Arg(AsLevelManager::MAXIMUM_ENEMIES)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
