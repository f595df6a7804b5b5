// Firing guards with their real brains round a hero kept alive, at one
// density at every count: N guards stand one to a 5 m cell of a yard sized
// for N (bench_yard.h), the hero in its middle. Every guard is told where he
// is and may strike from anywhere, so each one shoots pooled swept bullets
// towards him at its own cadence for as long as the case runs, wherever it
// stands.
//
// Held constant across the counts: the density, each guard's cadence, and
// how far a round flies. Each guard has a backstop of his own, a pillar-like
// block kBackstop ahead on his line to the hero (none when the hero stands
// nearer), so a round ends on the first guard, block or hero in its way
// within that range whatever the size of the yard. Without it the rounds of
// the far guards of a big yard flew out their whole second over open floor,
// and the rounds in flight per guard grew with the yard (rounds_per_guard
// shows it held). Beside it, the same yard, blocks and settings with the
// gunless guard template, so the guns' share of a frame (bullets, shells,
// blood splats, pools) reads as the difference, and the growth with the
// count compares like with like.
#include <benchmark/benchmark.h>

#include "bench/bench_yard.h"
#include "combat/health_controller.h"
#include "content/templates/firing_guard.h"
#include "content/templates/guard.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/enemies_type.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

const Vec3 kHero{0, 0, 0};
// How far ahead of a guard his backstop stands, and its size: wide and tall
// enough for the rounds from his right hand, which leave parallel to his
// line to the hero.
constexpr float kBackstop = 5;
const Vec3 kBackstopSize{1.0f, 2.0f, 0.2f};

// A static block square across the line from `at` to the hero, kBackstop
// ahead; none when the hero is nearer than the block would be.
void add_backstop(engine::World& world, engine::Transform& level, Vec3 at) {
  Vec3 line = kHero - at;
  line.y = 0;
  if (line.length() < kBackstop + 1) return;
  engine::GameObject* block = world.create("Backstop", &level);
  block->transform().set_position(at + line.normalized() * kBackstop + Vec3(0, 1.3f, 0));
  block->transform().set_rotation(engine::Quat::look_rotation(line));
  block->add<engine::BoxCollider>()->size = kBackstopSize;
}

HealthController* build_scene(engine::World& world, const vbench::Yard& yard, int guards,
                              bool firing) {
  Constants::reset_for_tests();
  Constants::isGameOver = true;
  engine::GameObject* level = yard.build(world);

  HealthController* health = vbench::add_hero(world, kHero);

  engine::GameObject* tmpl =
      firing ? content::build_firing_guard_template(world) : content::build_guard_template(world);
  for (Vec3 at : yard.beat_starts(guards)) {
    // A guard on top of the hero would stand in his capsule.
    if (engine::distance(at, kHero) < 2) at += Vec3(2.5f, 0, 2.5f);
    add_backstop(world, level->transform(), at);
    Vec3 look = kHero - at;
    engine::GameObject* g = world.instantiate(*tmpl, at, engine::Quat::look_rotation(look));
    g->get<HealthController>()->health = 1e9f;
    // Alert from the start, rooted to his cell, and in reach wherever he is.
    g->get<EnemiesType>()->AttackThreshHold = 1e6f;
    auto* brain = g->get<AIController>();
    brain->isAlert = true;
    brain->isNeedToChase = true;
    brain->lockEnemyMovement = true;
    brain->set_enabled(true);
  }
  return health;
}

void run(benchmark::State& state, bool firing) {
  const int guards = static_cast<int>(state.range(0));
  const vbench::Yard yard(guards);
  engine::World world;
  HealthController* hero = build_scene(world, yard, guards, firing);
  if (!world.service<engine::NavMesh>().has_mesh()) {
    state.SkipWithError("the level did not bake");
    return;
  }
  // Long enough for every guard to have woken, turned and fired, and the
  // pools to have grown; the rounds in flight are counted over its last
  // frames, outside the timing.
  constexpr int kWarm = 600, kCounted = 120;
  std::size_t rounds = 0;
  for (int f = 0; f < kWarm; ++f) {
    hero->health = 100;
    world.step();
    if (f >= kWarm - kCounted) rounds += world.find_all_with_tag("Bullets").size();
  }
  const std::size_t objects = world.object_count();
  for (auto _ : state) {
    hero->health = 100;
    world.step();
  }
  state.counters["yard_m"] = 2 * yard.half();
  // Rounds in flight, on average, per guard: the same at every count when
  // the comparison is fair.
  state.counters["rounds_per_guard"] =
      static_cast<double>(rounds) / (static_cast<double>(kCounted) * guards);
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
