// The older level builder of the riot scene ("SpawnManager" in "hintMode"),
// also able to run survival. It reads a riot night's definition, spawns its
// guards asleep in file order, and stands the scene's pre-built props (hints,
// doors, keys, bombs, gas cylinders, cameras, laser fences, wall writings,
// checkpoints, the wife and the girlfriend) at the night's markers; the
// mission start wakes every guard at once (EnableEnemies). In survival it
// sends guards one after another, 2 s apart, while the hero lives.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "level_flow/level_spawn_def.h"
#include "level_flow/riot_definition_loader.h"

namespace engine {
class TextMesh;
}
class HintDesc;
class HudScript_old;

class EnemySpawnManager : public engine::Behaviour<EnemySpawnManager> {
 public:
  using Template = engine::Ref<engine::GameObject>;
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  std::vector<engine::Ref<HintDesc>> PopUpDes;
  std::vector<Template> enemyPrefabs, enemyPrefabs_RiotMode;
  bool survival_mode_started = false;
  engine::Ref<HudScript_old> HUDscript;
  LevelSpawnDef def;
  engine::Ref<engine::GameObject> wife, GirlFriend;
  engine::Ref<engine::GameObject> escapeCheckPoint, safeArea, guidingArrow, inital_checkPoint;
  int maxspawned = 15;
  std::string missionstring;
  engine::Ref<engine::GameObject> LockedDoor, BlockedDoor, Grenade, Key, GasCylinder, ComputerRoom,
      WeaponBat, LaserCARD;
  Objects CCTvCamera, LaserFence;
  bool isDevMode = false;
  int selectedLevel = 1;
  Objects HintLockedDoors, HintKeys, HintTimeBombs, HintGasCylinders, HintBlockedDoors,
      Level1GuardDoors;
  std::vector<engine::Ref<engine::TextMesh>> TextMeshOnWall;

  // The spawned guards, in definition order (survival guards after them).
  const Objects& enemies() const { return enemyObjects; }
  // What the scene holds for a definition to use.
  RiotSceneObjects sceneObjects(bool survival) const;

  void start() override;
  void SetPositions();
  void EnableEnemies();
  engine::Routine EscapeAndRiotLevels();
  engine::Routine Survival();
  engine::Routine SurvivalSpawning();

  static void register_methods(engine::MethodTable<EnemySpawnManager>& m);

 private:
  bool load(const std::string& path, bool survival);
  void spawnEnemies(const std::vector<Template>& templates);
  void setCamAngle();
  engine::Routine enablePlayerAgent();
  Objects enemyObjects;
};
