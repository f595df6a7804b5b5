// The level definition: everything one escape level (or the survival level)
// places in the gameplay scene, read once from a data file when the scene is
// built. Field names are the ones the data files use. Poses that may be left
// out are optional; an empty list or pose places nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/level_position_data.h"
#include "enemies/enemy_defualt_animation.h"
#include "level_content/hurdles_data.h"
#include "level_content/lift_floors.h"
#include "level_flow/civilian_data.h"
#include "level_flow/hint_desc.h"
#include "level_flow/level_marker.h"
#include "menus/scene_spawn_manager.h"

namespace engine {
class JsonReader;
}

struct LightsSpawner {
  Pose pose;
  int LightNumber = 1;  // which of the builder's light templates
};

struct FireMarker {
  Pose pose;
  int FireItemNumber = 0;  // which of the builder's fire templates
};

struct GuardMarker {
  Pose pose;
  Held<LevelPositionData> data;
  // The marker's patrol route; empty keeps the template's own.
  std::vector<engine::Vec3> PetrolPositionsList;
  std::optional<engine::Vec3> targetCellposition;
  // The guard's start pose (an idle animation, waiting to be attacked, ...).
  std::optional<DefaultAnimationSettings> AnimationState;
};

struct CivilianMarker {
  Pose pose;
  CivilianData data;
};

struct HurdleMarker {
  Pose pose;
  Held<hurdlesData> data;
};

struct HintMarker {
  Pose pose;
  Held<HintDesc> data;
};

struct LaserBlink {
  float offTime = 0;
  float onTime = 0;
};

// A laser fence or spider web: pose and scale, and its blink cycle when the
// marker carries one (otherwise the template's own scale and timings stay).
struct LaserMarker {
  Pose pose;
  std::optional<LaserBlink> DoneLaserBlinking;
};

struct WallText {
  Pose pose;
  std::string text;
  int fontSize = 0;
};

struct KidMarker {
  Pose pose;
  int prefabID = 0;
  bool is_follow_player = false;
  bool CollideAndFollow = false;
};

// The scripted ending a level carries besides its escape point: which one
// (`kEndingNames`), where it stands and, for an ending on the goal counter,
// the hints it waits for.
struct EndingMarker {
  std::string name;
  Pose pose;
  int hintTarget = 0;
};
inline constexpr const char* kEndingNames[] = {"PlayerLevelEndEscape",
                                               "HighJackPlan",
                                               "EscapeFrom",
                                               "F8Escape",
                                               "F9Escape",
                                               "HeliEscape",
                                               "GoToSleep",
                                               "PlayerHideInDumbster",
                                               "PlayerChangeCloth",
                                               "Level19Cine1",
                                               "Level2Cinematics"};

struct TavrikSpawnDef {
  std::vector<LightsSpawner> Lights;
  int LevelPoint = 10;
  std::string playerStartTexture;  // texture name; empty leaves the hero's own
  SceneSpawnManager::SceneNames SceneName = SceneSpawnManager::SceneNames::Quorvale;
  float DayNightSlider = 12;
  bool randomBGSound = true;
  int BGMusicID = 0;
  int magicRange = 2;
  std::vector<FireMarker> FireStuff;
  std::vector<int> Floors;
  std::vector<Pose> Doors;
  bool LevelFailOnPlayerDetection = false;
  int InitialCamType = 0;
  std::optional<Pose> playerPosition;
  std::optional<Pose> TutorialColliderObj;
  std::optional<Pose> friendPosition;
  std::optional<Pose> wifePosition;
  std::vector<GuardMarker> positions;
  std::vector<CivilianMarker> civilians;
  std::vector<HurdleMarker> hurdle_positions;
  std::vector<KidMarker> kids_positions;
  int levelDuration = 180;
  std::string levelDescription;
  std::string Target_Tag;
  bool isEscapeLevel = false;
  bool EscapeAfterKillAll = false;
  std::optional<Pose> EscapeCheckPint;
  std::optional<Pose> SafeArea;
  float runThreshold = 0;
  Constants::CAMERA_ANGLE CameraAngle = Constants::CAMERA_ANGLE::DEFAULT;
  std::vector<HintMarker> PopUpDes;
  std::optional<Pose> HammerPos;
  std::optional<Pose> WrenchPos;
  std::optional<Pose> Bat;
  std::optional<Pose> GameCompleteObject;
  std::optional<Pose> Key;
  std::optional<Pose> Cash;
  std::optional<Pose> firstAid;
  std::optional<Pose> foodItem;
  std::optional<Pose> gun;
  std::vector<Pose> WrongKey;
  std::optional<Pose> Lever;
  std::optional<Pose> TelePort;
  int finalDestRoomNo = 0;
  std::vector<Pose> CameraPositions;
  std::optional<Pose> PlayerCamPos;
  std::optional<Pose> ComputerRoomPos;
  std::vector<Pose> SniperPositions;
  std::vector<Pose> FencePositions;
  std::vector<LaserMarker> LaserPositions;
  std::vector<LaserMarker> SpiderWebPositions;
  std::vector<Pose> SearchLightPositions;
  std::vector<LaserMarker> InvisibleLaserPositions;
  std::vector<WallText> TextOnWall;
  std::string password;
  bool GuardKeyLevel = false;
  bool ElectricFenceLevel = false;
  std::optional<Pose> CardPosition;
  std::optional<Pose> GasCylinder;
  std::optional<Pose> DiamondPosition;
  int RewardType = 0;
  std::optional<Pose> TimeBomb;
  std::optional<Pose> KnifePos;
  std::optional<Pose> SecondCameraPos;
  bool level_complete_all_enemies_killed = false;
  bool isInSnow = false;
  bool isSnowFall = false;
  float freezeRange = 20;
  LiftFloors::Floors selectLiftFloor = LiftFloors::Floors::NotSelected;
  LiftFloors::Floors currentFloor = LiftFloors::Floors::NotSelected;
  bool allowLiftInThisLevel = false;
  std::optional<EndingMarker> Ending;
};

// Reads a definition; a field of the wrong type, an unknown enumeration name
// or a field the record does not have is an error naming its path.
void read(engine::JsonReader& r, TavrikSpawnDef& def);

// Entry readers the older riot definition shares with this one.
void read_guard_marker(engine::JsonReader& r, GuardMarker& m);
void read_hint_marker(engine::JsonReader& r, HintMarker& m);
void read_laser_marker(engine::JsonReader& r, LaserMarker& m);
void read_wall_text_marker(engine::JsonReader& r, WallText& m);

// The field names the reader accepts for a record kind ("TavrikSpawnDef",
// "Pose", "positions", "civilians", "hurdle_positions", "PopUpDes", "Lights",
// "FireStuff", "LaserPositions", "TextOnWall", "kids_positions", "Ending"), for checking
// the schema file against the reader.
std::vector<std::string> definition_field_names(const std::string& record);
