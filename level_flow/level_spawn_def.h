// The older level definition of the riot levels (and, read the same way, of
// the survival level): the hero's, the wife's and the girlfriend's places,
// the guards, the level's time and mission text, and where the riot scene's
// pre-built props (hint objects, doors, keys, bombs, gas cylinders, security
// cameras, laser fences, wall writings, checkpoints) are to stand. Field
// names are the ones the data files use; a field the record does not have is
// an error naming its path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "level_flow/tavrik_spawn_def.h"

namespace engine {
class JsonReader;
}

struct LevelSpawnDef {
  std::optional<Pose> playerPosition, wifePosition, GirlFriendPosition;
  std::vector<GuardMarker> positions;
  int levelDuration = 180;
  std::string levelDescription;
  std::string Target_Tag;
  bool isEscapeLevel = false;
  std::optional<Pose> EscapeCheckPint, SafeArea;
  bool initaL_check_point = false;
  std::optional<Pose> initaL_check_pos;
  float runThreshold = 0;
  std::optional<Pose> lockedDoor;
  bool MovingPartnerLevel = false;
  bool isGrenadeLevel = false;
  bool isGasCylinderLevel = false;
  bool thirdCheckPoint = false;
  bool ComputerRoomLevel = false;
  bool WeaponLevel = false;
  bool CCTVFirstLevel = false;
  bool FirstLaserLevel = false;
  std::vector<Pose> CCTVCameraPos;
  std::vector<LaserMarker> LaserFencePos;
  std::optional<Pose> ComputerRoomPos, CardPosition;
  Constants::CAMERA_ANGLE CameraAngle = Constants::CAMERA_ANGLE::DEFAULT;
  std::vector<HintMarker> PopUpDes;
  std::vector<Pose> LockedDoors, Keys, TimeBombs, BlockedDoors, Gas_Cylinders, GuardDoors;
  std::vector<WallText> TextOnWall;
  std::string password;
  std::optional<Pose> TelePort;  // not read by the riot builder
};

void read(engine::JsonReader& r, LevelSpawnDef& def);

// The field names the reader accepts at the top of the record.
std::vector<std::string> level_spawn_def_field_names();
