// Frames of the dragon hunt with 8 and 64 dragons beside none: the real scene
// "DragonHunt" with its contract put away and copies of its dragons set out
// in rings, half wandering on the ground and half in the air, all alerted so
// the ground ones charge and the flyers wait for their turn. The cost should
// grow linearly with the dragons.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/play.h"
#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"
#include "modes/dragon_hunt/dragon_controller.h"
#include "modes/dragon_hunt/dragons_scene_behaviour.h"

namespace {

using engine::GameObject;
using engine::Vec3;

GameObject* original(engine::World& world, const char* name) {
  for (DragonController* d : world.find_objects_of_type<DragonController>(true))
    if (d->game_object().name() == name) return &d->game_object();
  return nullptr;
}

void BM_HuntFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  app::reset_game_statics();
  engine::World world;
  world.service<engine::Prefs>().use_memory();
  for (const char* seen : {"GameTutorial", "Level3Tutorial", "Level5Tutorial"})
    world.service<engine::Prefs>().set_int(seen, 1);
  content::register_scenes(world);
  content::create_persistent_objects(world);
  world.load_scene("DragonHunt");
  world.step_frames(3);
  auto* hunt = world.find_object_of_type<DragonsSceneBehaviour>();
  if (!hunt) {
    state.SkipWithError("the hunt did not load");
    return;
  }
  for (DragonController* d : world.find_objects_of_type<DragonController>()) d->isDead = true;
  hunt->TotalDragonCount = 1 << 20;
  hunt->LevelTotalTime = hunt->TimeRemaining = 1e9f;

  GameObject* walker = original(world, "GroundDragon3");
  GameObject* flyer = original(world, "FlyingDragon2");
  for (int i = 0; i < count; ++i) {
    const bool ground = i % 2 == 0;
    const float angle = static_cast<float>(i) * 2.399f;  // spread round the lookout
    const float radius = 70 + static_cast<float>(i % 8) * 12;
    const Vec3 at{std::sin(angle) * radius, ground ? 0.0f : 40.0f, std::cos(angle) * radius};
    GameObject* g = world.instantiate(ground ? *walker : *flyer, at, engine::Quat::identity());
    g->set_active(true);
  }
  world.step_frames(2);
  std::vector<DragonController*> live;
  for (DragonController* d : world.find_objects_of_type<DragonController>())
    if (!d->isDead) live.push_back(d);
  if (!live.empty()) live.front()->GotAlerted();
  hunt->alreadyAlerted = true;
  world.step_frames(60);

  for (auto _ : state) world.step();
  state.counters["dragons"] = static_cast<double>(live.size());
}
BENCHMARK(BM_HuntFrame)->Arg(0)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
