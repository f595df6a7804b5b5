// The wave level's spawner. At the start it asks the level's handler for the
// start position; once the gunner has been dropped off it shows his guns,
// builds the level's generator from the saved level (which sets the run's
// enemy total), wakes and starts the aircraft, and spawns the generator's units one by
// one from their pools at the spawn points, at most 12 alive, each through
// the spawn entry of the record's mission type with the record's unit kind
// and the generator's health. When the last one has been handed out and none
// lives, the level is won.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}
class AsLevelManager;
class EnemyScript_old;
class GenericMovementScript;
class LevelSwitchHandler;
class PlayerScript_old;

class WaveSpawner : public engine::Behaviour<WaveSpawner> {
 public:
  engine::Ref<LevelSwitchHandler> level;
  engine::Ref<PlayerScript_old> player;
  // Unit templates by kind: soldier, rocket soldier, car, helicopter, tank.
  std::array<engine::Ref<engine::GameObject>, 5> units;
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  engine::Ref<engine::GameObject> exit;  // where PointAtoB units go
  std::vector<engine::Ref<GenericMovementScript>> aircraft;
  float spawnInterval = 1;
  float helicopterHeight = 15;
  int maxAlive = 12;

  void start() override;
  // Takes a unit of `kind` from its pool and spawns it with `health`; the
  // unit, or none for a kind without a template or record.
  EnemyScript_old* spawn(int kind, float health);
  int alive() const;

  static void register_methods(engine::MethodTable<WaveSpawner>& m) {
    m.add("run", &WaveSpawner::run);
  }

 private:
  engine::Routine run();
  std::shared_ptr<AsLevelManager> generator_;
  std::vector<engine::Ref<EnemyScript_old>> spawned_;
  int next_point_ = 0;
};
