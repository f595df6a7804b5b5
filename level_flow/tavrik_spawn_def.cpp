/*
 * Turns the JSON of a level definition into the TavrikSpawnDef record. The top-level read walks
 * the fields through one DefinitionFields object and passes the entries of marker lists to small
 * readers, which build an object of the same kind for the entry at hand. These readers finish with
 * reject_unknown, so a field has to be named before that call or a file that uses it is refused.
 * definition_field_names runs the same readers over an empty object while a static key sink is
 * set, so its list comes from the reading code itself.
 */
#include "level_flow/tavrik_spawn_def.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/resources/json.h"
#include "level_flow/definition_fields.h"

namespace {

using engine::JsonReader;
using engine::Vec3;
using Names = std::initializer_list<std::pair<const char*, int>>;

using Fields = DefinitionFields;

// These tables turn the words in the data files into numbers for the enum fields, so a number here
// has to agree with the enum it fills. "STANDINGANGRY" as a guard's type, for example, is looked
// up in kPositionTypes and becomes 1.
const Names kBonusTypes = {{"TIME", 0}, {"HEALTH", 1}, {"CASH", 2}, {"NONE", 3}};
const Names kPositionTypes = {{"STANDING", 0}, {"STANDINGANGRY", 1}};
const Names kCivilianStates = {{"Petrolings", 0},
                               {"TalkingSitPose", 1},
                               {"TalkingStandPose", 2},
                               {"Dancing", 3},
                               {"Dining", 4}};
const Names kCameraAngles = {
    {"DEFAULT", 0}, {"FORWARD", 1}, {"BACKWARD", 2}, {"LEFT_RIGHT", 3}, {"RIGHT_LEFT", 4}};
const Names kSceneNames = {{"Quorvale", 1},       {"FalkrestAirPort", 2}, {"FalkrestBank", 3},
                           {"FalkrestCasino", 4}, {"FalkrestHotel", 5},   {"FalkrestHouse", 6},
                           {"FalkrestShop", 7}};
const Names kAnimations = {{"Eating", 0},   {"Dancing", 1},  {"Idle", 2},
                           {"Swimming", 3}, {"SwimIdle", 4}, {"PunchingBag", 5}};
const Names kFloors = {
    {"NotSelected", 0}, {"GroundFloor", 1}, {"FirstFloor", 2}, {"SecondFloor", 3}};

void read_pose_settings(JsonReader& r, std::optional<DefaultAnimationSettings>& out) {
  // The settings are created before any field is read, so even an empty object gives the guard a
  // start pose made of the struct's defaults. An unset optional is left to mean that the marker
  // carries none.
  out.emplace();
  DefaultAnimationSettings& a = *out;
  Fields f(r);
  f.enumeration("AnimationStates", a.AnimationStates, kAnimations)
      .opt("lineOfSight", a.lineOfSight)
      .opt("WaitToAttack", a.WaitToAttack)
      .opt("isInSomestate", a.isInSomestate)
      .opt("isAttackingEnemy", a.isAttackingEnemy)
      .opt("alertAll", a.alertAll)
      .opt("AdjustOffSet", a.AdjustOffSet)
      .opt("OffSet", a.OffSet);
  f.reject_unknown();
}

void read_guard(JsonReader& r, GuardMarker& m) {
  Fields f(r);
  // The bulk of a guard goes into the record behind data, while the pose, patrol route, target
  // cell and start pose stay on the marker. Dereferencing data here relies on a freshly made
  // marker already holding a record.
  LevelPositionData& d = *m.data;
  // The pose fields stand beside the guard's own in the same object and not under a key. They have
  // to be claimed before reject_unknown, which would otherwise refuse them.
  f.inline_pose(m.pose);
  f.opt("prefabID", d.prefabID)
      .enumeration("type", d.type, kPositionTypes)
      .opt("health", d.health)
      .opt("damage", d.damage)
      .enumeration("dropType", d.dropType, kBonusTypes)
      .opt("dropValue", d.dropValue)
      .opt("dropIncPerc", d.dropIncPerc)
      .opt("runThreshold", d.runThreshold)
      .opt("have_key", d.have_key)
      .opt("have_gift", d.have_gift)
      .opt("have_gun", d.have_gun)
      .opt("have_card", d.have_card)
      .opt("dropUniform", d.dropUniform)
      .opt("hasAlertAI", d.hasAlertAI)
      .opt("canReportToGuards", d.canReportToGuards)
      .opt("aiID", d.aiID)
      .opt("guardsIDs", d.guardsIDs)
      .opt("ActivateAfter", d.ActivateAfter)
      .opt("is_superMove_enemy", d.is_superMove_enemy)
      .opt("is_firing_enemy", d.is_firing_enemy)
      .opt("is_TextureChangingEnemy", d.is_TextureChangingEnemy)
      .opt("TextureId", d.TextureId)
      .opt("is_freeze_onStart", d.is_freeze_onStart)
      .opt("unfreezeTime", d.unfreezeTime)
      .opt("is_relive_enemy", d.is_relive_enemy)
      .opt("is_Vampire", d.is_Vampire)
      .opt("batCount", d.batCount)
      .opt("is_need_to_chase", d.is_need_to_chase)
      .opt("PetrolPositionsList", m.PetrolPositionsList)
      .point("targetCellposition", m.targetCellposition)
      .opt("AnimationState", m.AnimationState, read_pose_settings);
  f.reject_unknown();
}

void read_civilian(JsonReader& r, CivilianMarker& m) {
  Fields f(r);
  CivilianData& d = m.data;
  f.inline_pose(m.pose);
  f.opt("civID", d.civID)
      .opt("isRandomMovement", d.isRandomMovement)
      .opt("turningStay", d.turningStay)
      .opt("points", d.points)
      .opt("movementSpeed", d.movementSpeed)
      .enumeration("State_", d.State_, kCivilianStates);
  f.reject_unknown();
}

void read_hurdle(JsonReader& r, HurdleMarker& m) {
  Fields f(r);
  hurdlesData& d = *m.data;
  f.inline_pose(m.pose);
  // One record covers spikes, tiles and flames alike, and no field depends on another: timings for
  // a flame are accepted whatever prefabID says. A new hurdle setting needs its line in this
  // chain, or files that use it are refused.
  f.opt("prefabID", d.prefabID)
      .opt("is_anti_clock_wise", d.is_anti_clock_wise)
      .opt("is_around_x_axis", d.is_around_x_axis)
      .opt("is_floating_tile", d.is_floating_tile)
      .opt("is_misc", d.is_misc)
      .opt("floating_speed", d.floating_speed)
      .opt("Float_range", d.Float_range)
      .opt("Damage_cost", d.Damage_cost)
      .opt("Twean_value_up", d.Twean_value_up)
      .opt("Twean_value_down", d.Twean_value_down)
      .opt("spike_up_time", d.spike_up_time)
      .opt("spike_down_time", d.spike_down_time)
      .opt("spikes_ball_angle", d.spikes_ball_angle)
      .opt("spikes_ball_speed", d.spikes_ball_speed)
      .opt("tile_drop_time", d.tile_drop_time)
      .opt("tile_destroy_time", d.tile_destroy_time)
      .opt("flame_in_time", d.flame_in_time)
      .opt("flame_out_time", d.flame_out_time)
      .opt("flame_range", d.flame_range)
      .opt("Tile_movement", d.Tile_movement)
      .opt("fire_emmission_rate", d.fire_emmission_rate);
  f.reject_unknown();
}

void read_hint(JsonReader& r, HintMarker& m) {
  Fields f(r);
  HintDesc& d = *m.data;
  f.inline_pose(m.pose);
  f.opt("desc", d.desc)
      .opt("ShoutIconHint", d.ShoutIconHint)
      .opt("EnemyKillTutorial1", d.EnemyKillTutorial1)
      .opt("JumpHint", d.JumpHint)
      .opt("enemiesNeedtokilled", d.enemiesNeedtokilled);
  f.reject_unknown();
}

void read_light(JsonReader& r, LightsSpawner& m) {
  Fields f(r);
  f.inline_pose(m.pose);
  // An entry without a number keeps the struct's default, which is 1 for lights and 0 for fires.
  f.opt("LightNumber", m.LightNumber);
  f.reject_unknown();
}

void read_fire(JsonReader& r, FireMarker& m) {
  Fields f(r);
  f.inline_pose(m.pose);
  f.opt("FireItemNumber", m.FireItemNumber);
  f.reject_unknown();
}

// Serves laser fences, spider webs and invisible lasers, so a field added here becomes valid in
// all three lists.
void read_laser(JsonReader& r, LaserMarker& m) {
  Fields f(r);
  f.inline_pose(m.pose);
  f.opt("DoneLaserBlinking", m.DoneLaserBlinking, [](JsonReader& br, std::optional<LaserBlink>& o) {
    // The blink cycle exists once its object does: an object with just an offTime of 2 gives an
    // off time of 2 and an on time of 0, not an absent cycle.
    o.emplace();
    Fields bf(br);
    bf.opt("offTime", o->offTime).opt("onTime", o->onTime);
    bf.reject_unknown();
  });
  f.reject_unknown();
}

void read_wall_text(JsonReader& r, WallText& m) {
  Fields f(r);
  f.inline_pose(m.pose);
  f.opt("text", m.text).opt("fontSize", m.fontSize);
  f.reject_unknown();
}

void read_kid(JsonReader& r, KidMarker& m) {
  Fields f(r);
  f.inline_pose(m.pose);
  f.opt("prefabID", m.prefabID)
      .opt("is_follow_player", m.is_follow_player)
      .opt("CollideAndFollow", m.CollideAndFollow);
  f.reject_unknown();
}

void read_ending(JsonReader& r, std::optional<EndingMarker>& out) {
  out.emplace();
  EndingMarker& m = *out;
  // The one field here that is tested for presence. Without this test a missing name would leave
  // the empty default in place and pass unnoticed, since opt accepts absence.
  if (!r.has("name")) r.fail("name", "missing");
  Fields f(r);
  f.opt("name", m.name).inline_pose(m.pose).opt("hintTarget", m.hintTarget);
  f.reject_unknown();
}

}  // namespace

void read(JsonReader& r, TavrikSpawnDef& d) {
  Fields f(r);
  // The forms differ by what the record holds: pose fills an optional, poses fills a list, and opt
  // with a reader runs that reader for an entry. A key absent from the file leaves the record's
  // default, such as 180 for levelDuration or 20 for freezeRange.
  f.opt("Lights", d.Lights, read_light)
      .opt("LevelPoint", d.LevelPoint)
      .opt("playerStartTexture", d.playerStartTexture)
      .enumeration("SceneName", d.SceneName, kSceneNames)
      .opt("DayNightSlider", d.DayNightSlider)
      .opt("randomBGSound", d.randomBGSound)
      .opt("BGMusicID", d.BGMusicID)
      .opt("magicRange", d.magicRange)
      .opt("FireStuff", d.FireStuff, read_fire)
      .opt("Floors", d.Floors)
      .poses("Doors", d.Doors)
      .opt("LevelFailOnPlayerDetection", d.LevelFailOnPlayerDetection)
      .opt("InitialCamType", d.InitialCamType)
      .pose("playerPosition", d.playerPosition)
      .pose("TutorialColliderObj", d.TutorialColliderObj)
      .pose("friendPosition", d.friendPosition)
      .pose("wifePosition", d.wifePosition)
      .opt("positions", d.positions, read_guard)
      .opt("civilians", d.civilians, read_civilian)
      .opt("hurdle_positions", d.hurdle_positions, read_hurdle)
      .opt("kids_positions", d.kids_positions, read_kid)
      .opt("levelDuration", d.levelDuration)
      .opt("levelDescription", d.levelDescription)
      .opt("Target_Tag", d.Target_Tag)
      .opt("isEscapeLevel", d.isEscapeLevel)
      .opt("EscapeAfterKillAll", d.EscapeAfterKillAll)
      .pose("EscapeCheckPint", d.EscapeCheckPint)
      .pose("SafeArea", d.SafeArea)
      .opt("runThreshold", d.runThreshold)
      .enumeration("CameraAngle", d.CameraAngle, kCameraAngles)
      .opt("PopUpDes", d.PopUpDes, read_hint)
      .pose("HammerPos", d.HammerPos)
      .pose("WrenchPos", d.WrenchPos)
      .pose("Bat", d.Bat)
      .pose("GameCompleteObject", d.GameCompleteObject)
      .pose("Key", d.Key)
      .pose("Cash", d.Cash)
      .pose("firstAid", d.firstAid)
      .pose("foodItem", d.foodItem)
      .pose("gun", d.gun)
      .poses("WrongKey", d.WrongKey)
      .pose("Lever", d.Lever)
      .pose("TelePort", d.TelePort)
      .opt("finalDestRoomNo", d.finalDestRoomNo)
      .poses("CameraPositions", d.CameraPositions)
      .pose("PlayerCamPos", d.PlayerCamPos)
      .pose("ComputerRoomPos", d.ComputerRoomPos)
      .poses("SniperPositions", d.SniperPositions)
      .poses("FencePositions", d.FencePositions)
      .opt("LaserPositions", d.LaserPositions, read_laser)
      .opt("SpiderWebPositions", d.SpiderWebPositions, read_laser)
      .poses("SearchLightPositions", d.SearchLightPositions)
      .opt("InvisibleLaserPositions", d.InvisibleLaserPositions, read_laser)
      .opt("TextOnWall", d.TextOnWall, read_wall_text)
      .opt("password", d.password)
      .opt("GuardKeyLevel", d.GuardKeyLevel)
      .opt("ElectricFenceLevel", d.ElectricFenceLevel)
      .pose("CardPosition", d.CardPosition)
      .pose("GasCylinder", d.GasCylinder)
      .pose("DiamondPosition", d.DiamondPosition)
      .opt("RewardType", d.RewardType)
      .pose("TimeBomb", d.TimeBomb)
      .pose("KnifePos", d.KnifePos)
      .pose("SecondCameraPos", d.SecondCameraPos)
      .opt("level_complete_all_enemies_killed", d.level_complete_all_enemies_killed)
      .opt("isInSnow", d.isInSnow)
      .opt("isSnowFall", d.isSnowFall)
      .opt("freezeRange", d.freezeRange)
      .enumeration("selectLiftFloor", d.selectLiftFloor, kFloors)
      .enumeration("currentFloor", d.currentFloor, kFloors)
      .opt("allowLiftInThisLevel", d.allowLiftInThisLevel)
      .opt("Ending", d.Ending, read_ending);
  // A note for the people who edit the file; not part of the record.
  f.accept("_comment");
  f.reject_unknown();
}

// The readers above are in an unnamed namespace and cannot be called by name from other source
// files. This wrapper and the three after it give the shared entries an outside name while the
// rules stay in one place.
void read_guard_marker(JsonReader& r, GuardMarker& m) {
  read_guard(r, m);
}
void read_hint_marker(JsonReader& r, HintMarker& m) {
  read_hint(r, m);
}
void read_laser_marker(JsonReader& r, LaserMarker& m) {
  read_laser(r, m);
}
void read_wall_text_marker(JsonReader& r, WallText& m) {
  read_wall_text(r, m);
}

std::vector<std::string> definition_field_names(const std::string& record) {
  std::vector<std::string> keys;
  // The sink points at a local vector, so it has to be cleared again before the function returns;
  // left set, the next definition read would write through a dangling pointer.
  DefinitionFields::key_sink = &keys;
  // An empty object holds no list entries, so the readers of nested records are not entered and
  // the result covers one level. For "TavrikSpawnDef" it has "positions" but not "prefabID".
  JsonReader r(engine::Json::parse("{}", "fields").value, "fields");
  // A kind that matches no branch runs no reader and gives an empty list.
  if (record == "TavrikSpawnDef") {
    TavrikSpawnDef d;
    read(r, d);
  } else if (record == "Pose") {
    Pose p;
    read_pose(r, p);
  } else if (record == "positions") {
    GuardMarker m;
    read_guard(r, m);
  } else if (record == "civilians") {
    CivilianMarker m;
    read_civilian(r, m);
  } else if (record == "hurdle_positions") {
    HurdleMarker m;
    read_hurdle(r, m);
  } else if (record == "PopUpDes") {
    HintMarker m;
    read_hint(r, m);
  } else if (record == "Lights") {
    LightsSpawner m;
    read_light(r, m);
  } else if (record == "FireStuff") {
    FireMarker m;
    read_fire(r, m);
  } else if (record == "LaserPositions") {
    LaserMarker m;
    read_laser(r, m);
  } else if (record == "TextOnWall") {
    WallText m;
    read_wall_text(r, m);
  } else if (record == "kids_positions") {
    KidMarker m;
    read_kid(r, m);
  } else if (record == "Ending") {
    std::optional<EndingMarker> m;
    read_ending(r, m);
  }
  DefinitionFields::key_sink = nullptr;
  return keys;
}
