// Survival at its limit: the gameplay scene's survival sends a guard every
// 2 s until 16 stand beyond the killed ones, and every one of them runs at
// the hero. Here nobody is killed and the hero outlives every hit, so the
// frame is timed with all 16 awake and crowding him. Beside it, measured in
// the same process since the noise between processes is large, the raw
// library work of the same scene (see bench_yard.h): 16 kinematic capsules
// with their trigger spheres and sight rays on the level's floor, and a
// Detour crowd on the level's own baked mesh walking between where each guard
// stands and the hero.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/autopilot.h"
#include "app/play.h"
#include "bench/bench_yard.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/input/input_driver.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

constexpr int kSurvivalLimit = 16;  // sent guards beyond the killed ones

int living_guards(engine::World& world) {
  int n = 0;
  for (engine::GameObject* g : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* h = g->get<HealthController>(); h && h->health > 0) ++n;
  return n;
}

void BM_SurvivalFrame(benchmark::State& state) {
  std::ostringstream out, err;
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = 1;
  o.mode = "survival";
  o.quiet_log = true;
  o.seconds = 3600;
  app::PlayRun run(o, out, err);
  if (!run.start()) {
    state.SkipWithError("survival did not start");
    return;
  }
  engine::World& world = run.world();
  // Past the first level's movement lesson, as a player who chose survival is.
  world.service<engine::Prefs>().set_int("MovementTutorial", 1);
  app::Autopilot pilot(world);
  pilot.set_mode("survival");
  auto hold_on = [&] {
    if (engine::GameObject* h = world.find_with_tag(Constants::MORLUN_TAG_PLAYER))
      if (auto* health = h->get<HealthController>()) health->health = 1e9f;
  };
  // The autopilot presses the mission start; then the hero stands and takes it.
  for (int i = 0; i < 60 * 20 && !pilot.doing().starts_with("waiting for"); ++i) {
    pilot.tick();
    run.step();
    hold_on();
  }
  world.service<engine::InputDriver>().release_stick("move");
  for (int i = 0; i < 60 * 90 && living_guards(world) < kSurvivalLimit; ++i) {
    run.step();
    hold_on();
  }
  if (living_guards(world) < kSurvivalLimit) {
    state.SkipWithError("survival never reached its limit");
    return;
  }
  for (int i = 0; i < 120; ++i) run.step();  // the last one arrives
  for (auto _ : state) {
    run.step();
    hold_on();
  }

  vbench::report_raw_chase(state, world, 600);
}
BENCHMARK(BM_SurvivalFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
