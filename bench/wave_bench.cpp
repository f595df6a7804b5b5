// Wave units coming at the gunner and firing at him, at 12 (the spawner's
// most at once), 50 and 150 (the unlocking scheme's most in a level), in the
// guard benchmarks' 80 m yard. Each case prints our whole frame beside the
// raw library work of as many bodies in the same yard, measured in the same
// process (a naive Bullet step plus a Detour crowd).
#include <benchmark/benchmark.h>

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
  const std::vector<Vec3> starts = vbench::beat_starts(count);
  for (int i = 0; i < count; ++i) {
    GameObject* g = ObjectPool::Spawn(*tmpl, starts[i], engine::Quat::identity());
    auto* unit = g->get<EnemySoldierScript>();
    unit->isRayCastFire = true;
    unit->onSoldierSpawnSAD(soldier);
  }
}

void BM_WaveUnits(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  build_scene(world, count);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the yard did not bake");
    return;
  }
  world.step_frames(600);  // the nearer ones firing, the farther ones on their way
  for (auto _ : state) world.step();

  vbench::RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, vbench::beats(count),
                         vbench::GuardBody{}, 0.25f);
  vbench::report_raw(state, crowd, vbench::yard_boxes(), vbench::beat_starts(count),
                     vbench::GuardBody{}, kGunner, 300);
}
BENCHMARK(BM_WaveUnits)
    ->Arg(12)
    ->Arg(50)
    ->Arg(AsLevelManager::MAXIMUM_ENEMIES)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
