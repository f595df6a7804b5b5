/*
 * Fills enemy and level records from JSON and reports input that does not fit. Each read function
 * first binds keys to fields and then passes the same keys to reject_unknown, so a misspelt key is
 * reported rather than silently ignored. The level's size and sign checks come last, since they
 * need the lists already read.
 */
#include "modes/wave/level_data.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/resources/json.h"

namespace {

// A field added to a read function has to join its key list too, or files that use it are
// rejected.
void reject_unknown(engine::JsonReader& r, std::initializer_list<const char*> keys) {
  // The name is captured by a lambda: a structured binding there is beyond clang 14.
  for (const auto& member : r.json().members()) {
    const auto& name = member.first;
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return name == k; }))
      r.fail(name, "not a field of this record");
  }
}

}  // namespace

void read(engine::JsonReader& r, EnemyDO& unit) {
  r.enumeration(
       "type", unit.type,
       {{"SoldierMg", 0}, {"SoldierRocket", 1}, {"Car", 2}, {"Tank", 3}, {"Helicopter", 4}}, true)
      .optional("health", unit.health)
      .optional("fireDamage", unit.fireDamage)
      .optional("fireRate", unit.fireRate)
      .optional("moveSpeed", unit.moveSpeed)
      .optional("stopDistance", unit.stopDistance)
      .optional("recycleDelay", unit.recycleDelay);
  reject_unknown(
      r, {"type", "health", "fireDamage", "fireRate", "moveSpeed", "stopDistance", "recycleDelay"});
}

void read(engine::JsonReader& r, LevelData& level) {
  r.enumeration("unitType", level.unitType, {{"Cops", 0}, {"Gangsters", 1}})
      .enumeration("missionType", level.missionType, {{"StandAndDeliver", 0}, {"PointAtoB", 1}})
      .optional("SADLevelPosition", level.SADLevelPosition)
      .optional("PABLevelPosition", level.PABLevelPosition)
      .optional("PABStartEnemyCount", level.PABStartEnemyCount)
      .optional("PABEscapeCount", level.PABEscapeCount)
      .optional("startDelay", level.startDelay)
      .optional("levelTime", level.levelTime)
      .optional("enemyCount", level.enemyCount)
      .optional("enemyData", level.enemyData);
  reject_unknown(
      r, {"unitType", "missionType", "SADLevelPosition", "PABLevelPosition", "PABStartEnemyCount",
          "PABEscapeCount", "startDelay", "levelTime", "enemyCount", "enemyData"});
  // Exactly MAX_KINDS entries still pass, and a shorter list is not padded here.
  if (level.enemyCount.size() > LevelData::MAX_KINDS)
    r.fail("enemyCount", "at most " + std::to_string(LevelData::MAX_KINDS) + " unit kinds");
  // Zero is accepted: {3, 0} passes, while {3, -1} fails on its second entry.
  for (int count : level.enemyCount)
    if (count < 0) r.fail("enemyCount", "a count below 0");
  // Checked on its own: nothing here requires enemyData to be as long as enemyCount.
  if (level.enemyData.size() > LevelData::MAX_KINDS)
    r.fail("enemyData", "at most " + std::to_string(LevelData::MAX_KINDS) + " unit kinds");
}
