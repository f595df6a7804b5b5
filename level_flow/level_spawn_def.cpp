/*
 * Maps the JSON record of a level onto LevelSpawnDef through a single chain of field calls. The
 * same chain, run over an empty object with a key sink attached, yields the list of accepted
 * names, so a field added to the chain reaches both uses.
 */
#include "level_flow/level_spawn_def.h"

#include "engine/resources/json.h"
#include "level_flow/definition_fields.h"

namespace {

// The numbers are the values stored in CameraAngle, so they must stay in step with
// Constants::CAMERA_ANGLE.
const DefinitionFields::Names kCameraAngles = {
    {"DEFAULT", 0}, {"FORWARD", 1}, {"BACKWARD", 2}, {"LEFT_RIGHT", 3}, {"RIGHT_LEFT", 4}};

}  // namespace

void read(engine::JsonReader& r, LevelSpawnDef& d) {
  DefinitionFields f(r);
  f.pose("playerPosition", d.playerPosition)
      .pose("wifePosition", d.wifePosition)
      .pose("GirlFriendPosition", d.GirlFriendPosition)
      .opt("positions", d.positions, read_guard_marker)
      .opt("levelDuration", d.levelDuration)
      .opt("levelDescription", d.levelDescription)
      .opt("Target_Tag", d.Target_Tag)
      .opt("isEscapeLevel", d.isEscapeLevel)
      .pose("EscapeCheckPint", d.EscapeCheckPint)
      .pose("SafeArea", d.SafeArea)
      .opt("initaL_check_point", d.initaL_check_point)
      .pose("initaL_check_pos", d.initaL_check_pos)
      .opt("runThreshold", d.runThreshold)
      .pose("lockedDoor", d.lockedDoor)
      .opt("MovingPartnerLevel", d.MovingPartnerLevel)
      .opt("isGrenadeLevel", d.isGrenadeLevel)
      .opt("isGasCylinderLevel", d.isGasCylinderLevel)
      .opt("thirdCheckPoint", d.thirdCheckPoint)
      .opt("ComputerRoomLevel", d.ComputerRoomLevel)
      .opt("WeaponLevel", d.WeaponLevel)
      .opt("CCTVFirstLevel", d.CCTVFirstLevel)
      .opt("FirstLaserLevel", d.FirstLaserLevel)
      .poses("CCTVCameraPos", d.CCTVCameraPos)
      .opt("LaserFencePos", d.LaserFencePos, read_laser_marker)
      .pose("ComputerRoomPos", d.ComputerRoomPos)
      .pose("CardPosition", d.CardPosition)
      .enumeration("CameraAngle", d.CameraAngle, kCameraAngles)
      .opt("PopUpDes", d.PopUpDes, read_hint_marker)
      .poses("LockedDoors", d.LockedDoors)
      .poses("Keys", d.Keys)
      .poses("TimeBombs", d.TimeBombs)
      .poses("BlockedDoors", d.BlockedDoors)
      .poses("Gas_Cylinders", d.Gas_Cylinders)
      .poses("GuardDoors", d.GuardDoors)
      .opt("TextOnWall", d.TextOnWall, read_wall_text_marker)
      .opt("password", d.password)
      .pose("TelePort", d.TelePort);
  // A note for the people who edit the file; not part of the record.
  f.accept("_comment");
  // Has to come after every accepted name, since a key can be called unknown only once all the
  // known ones have been given.
  f.reject_unknown();
}

std::vector<std::string> level_spawn_def_field_names() {
  std::vector<std::string> keys;
  DefinitionFields::key_sink = &keys;
  // An empty object will do because only the names are wanted: the record read and any faults in
  // the reader are dropped.
  engine::JsonReader r(engine::Json::parse("{}", "fields").value, "fields");
  LevelSpawnDef d;
  read(r, d);
  // The sink is static and points at the local list, so it must be cleared before returning;
  // otherwise later reads would be left with a dangling pointer.
  DefinitionFields::key_sink = nullptr;
  return keys;
}
