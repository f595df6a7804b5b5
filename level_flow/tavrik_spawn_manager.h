// The gameplay scene's builder: when the scene starts it resets the per-level
// switches of the run-state board, loads the definition of the selected level
// (or the survival level) and places music, lights, guards, bystanders,
// traps, hazards, props, hints and the hero, and fills the mission texts.
// Guards stay asleep until the mission start calls EnableEnemiesAndKids. In
// survival it sends guard after guard while the hero lives.
//
// A definition that is missing or broken is never built from: the fault is
// logged with its file and field and the game goes back to "Menu" through
// "LoadingScene".
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "level_flow/level_definition_loader.h"
#include "level_flow/tavrik_spawn_def.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class HintDesc;
class HudScript_old;

class DayNightCycle;
class TavrikSpawnManager : public engine::Behaviour<TavrikSpawnManager> {
 public:
  using Template = engine::Ref<engine::GameObject>;

  // --- set in the scene ------------------------------------------------------
  Template CashPrefab;
  engine::Ref<engine::SpriteRenderer> topRenderer;
  std::vector<std::string> topImages;  // floor indicator sprites
  std::vector<Template> Lights;
  // Overwritten from the definition one physics step after the build; the
  // result screen adds it to the coins.
  int LevelPoint = 10;
  Template HolyEffect;
  engine::TextureRef civilianTexture;
  std::vector<engine::TextureRef> EnemiesTexture;
  engine::MaterialRef playerMaterial;
  float dayMin = 6, dayMax = 18;
  engine::Ref<DayNightCycle> dayNight;  // the sky control
  engine::Ref<engine::AudioSource> BGMusicAudioSrc;
  std::vector<engine::ClipRef> BGMusic;
  std::vector<Template> FireStuff;
  std::vector<Template> civilianPrefabs;
  engine::Ref<engine::GameObject> SecondCamera;
  Template CCTVCamera, Sniper, SearchLight, LaserFence, SpiderWeb, ElectricFence,
      InvisibleLaserFence, SimpleFence;
  // The scene's hint objects, index for index with the definition's hints.
  std::vector<engine::Ref<HintDesc>> PopUpDes;
  std::vector<Template> enemyPrefabs;
  std::vector<Template> hurdlesPrefabs;
  Template friendPrefab, wifePrefab;
  engine::Ref<HudScript_old> HUDscript;  // not used by the builder
  Template Hammer, Wrench, Bat, Knife, GameComp, KeyPrefab, firstAidPrefab, foodItemPrefab,
      GunPrefab, WrongKeyPrefab, Lever, TelePort, TextMeshOnWall, computerRoom, GasCylinder,
      TimeBomb, Diamond, Card;
  // The camera rig whose CameraSecondOption takes the level's camera angle.
  engine::Ref<engine::GameObject> PlayerCamera;
  engine::Ref<engine::GameObject> escapeCheckPoint;
  engine::Ref<engine::GameObject> guidingArrow;  // not used by the builder
  int maxspawned = 15;                           // survival: most guards out beyond the killed ones
  bool survival_mode_started = false;            // survival: guards are sent only while set
  // The level played in development mode, whatever the menu chose.
  int selectedLevel = 1;

  // --- the build ---------------------------------------------------------------
  TavrikSpawnDef def;
  bool defLoaded = false;
  std::vector<engine::Ref<engine::GameObject>> enemyObjects;  // in spawn order
  std::vector<engine::Ref<engine::GameObject>> KidObjects;    // never filled
  std::vector<engine::Ref<engine::GameObject>> WifeObjects;
  std::string missionstring;
  bool isDevMode = false;

  // What the scene's templates allow a definition to ask for.
  LevelTemplateCounts templateCounts() const;

  // Wakes the guards and the wife; called when the mission starts (may repeat).
  void EnableEnemiesAndKids();
  void SetPositions();
  void SelectPlayerLiftFloor();
  void SetPlayerStartTexture();
  void spawnDayNight();
  void EnableCinematic() {}
  // Placements the level files carry no data for; they place nothing.
  void spawnCameraShiftPoints() {}
  void spawnSwitchPositions() {}
  void spawnDoors() {}
  void spawnkids() {}

  void start() override;

  static void register_methods(engine::MethodTable<TavrikSpawnManager>& m);

 private:
  engine::Routine EscapeAndRiotLevels();
  engine::Routine Survival();
  engine::Routine SurvivalSpawning();

  // Loads `path` into def; on a fault logs it and heads back to the menu.
  bool loadDefinition(const std::string& path);
  void spawnBGMusic();
  void spawnLights();
  void spawnEnemies();
  void spawnCivilians();
  void spawnhurdles();
  void spawnFloors();
  void spawnFireStuff();
  void setCamAngle();
  void setCCTVCameras();
  void setSnipers();
  void setSearchLights();
  void setLaserFencePositions();
  void setSpiderWebPositions();
  void setInvisibleLaserFencePositions();
  void setFencePosition();
  void SetFriendPosition();
  void SetWifePosition();
  void placeProps();
  engine::GameObject* spawn(const Template& tmpl, const Pose& pose);

  // Guards placed from the definition's list (survival guards come after).
  std::size_t placedGuards_ = 0;
};
