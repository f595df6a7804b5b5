// The bats a dying vampire breaks into. The health component's break-up calls
// spawnBats; three seconds later spawnData places one bat for each BatData
// record of the scene list, at most maxBats - 1 of them, each tuned from its
// record as the level builder tunes a guard.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enemies/enemy_defualt_animation.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "level_content/bonus.h"

namespace engine {
class GameObject;
}

// A bat's spawn point (its own pose) and settings, placed in the scene.
class BatData : public engine::Behaviour<BatData> {
 public:
  float startingOffset = 5;  // not read by the spawner
  float defaultOffset = 1.2f;
  float DownTime = 3;
  std::string Target_Tag = "Fireman";
  float health = 10;
  float damage = 5;
  Bonus::BonusType dropType = Bonus::BonusType::NONE;
  int dropValue = 0;
  float dropIncPerc = 10;
  float runThreshold = 0;
  bool is_superMove_enemy = false;
  bool is_firing_enemy = true;
  bool is_freeze_onStart = false;
  float unfreezeTime = 7;
  bool is_relive_enemy = false;
  std::optional<DefaultAnimationSettings> AnimationState;
};

class BatsSpawning : public engine::Behaviour<BatsSpawning> {
 public:
  // The level definition's batCount; spawnData places at most maxBats - 1.
  int maxBats = 2;
  engine::Ref<engine::GameObject> Bat;  // the bat template
  std::vector<engine::Ref<BatData>> batsData;
  std::vector<engine::Ref<engine::GameObject>> spawned;

  void spawnBats();
  void spawnData();
  // A descent no component starts: the bat's agent sinks from currentOffset
  // to defaultOffset over totalTime, then its brain wakes.
  engine::Routine BatsDown(float defaultOffset, float totalTime, float currentOffset,
                           engine::Ref<engine::GameObject> bat);

  static void register_methods(engine::MethodTable<BatsSpawning>& m);
};
