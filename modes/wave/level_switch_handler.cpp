/*
 * Links the level record to the player's entry and exit. setStartingPosition has to come before
 * startMovement, because it chooses the currentStartPos that the latter hands over; until then the
 * player's own position is used. The handler listens for the continue event only while enabled.
 */
#include "modes/wave/level_switch_handler.h"

#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script_old.h"
#include "modes/wave/level_complete_fail_script.h"
#include "modes/wave/lmc.h"
#include "modes/wave/player_script_old.h"

void LevelSwitchHandler::on_enable() {
  // The record is copied, so later edits to lvlData do not reach LMC.
  if (LMC::isTestMode) LMC::currentLevelData = lvlData;
  // The token is kept because on_disable needs it to unsubscribe; the callback holds a Ref and
  // checks it before use.
  continued_ = LevelCompleteFailScript::OnContinuePressed.add(
      [self = engine::Ref<LevelSwitchHandler>(this)] {
        if (LevelSwitchHandler* h = self.get()) h->onContinuePressed();
      });
}

void LevelSwitchHandler::on_disable() {
  LevelCompleteFailScript::OnContinuePressed.remove(continued_);
}

void LevelSwitchHandler::setStartingPosition() {
  const auto mission = LMC::missionType();
  if (!mission) {
    world().log().warning("LevelSwitchHandler: no level record, no start position chosen");
    return;
  }
  const bool stand = *mission == LevelData::MissionType::StandAndDeliver;
  if (!stand && *mission != LevelData::MissionType::PointAtoB) return;
  const auto& places = stand ? SADstartingPos : PABstartingPos;
  // The index comes from this handler's lvlData, while the mission type came from LMC's record.
  const int index = stand ? lvlData.SADLevelPosition : lvlData.PABLevelPosition;
  // The last test also rejects a slot in range that has no object assigned. On any rejection
  // posNumber and currentStartPos keep their earlier values.
  if (index < 0 || index >= static_cast<int>(places.size()) || !places[index]) {
    world().log().warning("LevelSwitchHandler: start position " + std::to_string(index) +
                          " is outside the " + std::to_string(places.size()) +
                          " of this mission; the player stays where he is");
    return;
  }
  posNumber = index;
  currentStartPos = places[index];
  if (PlayerScript_old* p = player.get()) {
    const engine::Transform& at = currentStartPos->transform();
    p->transform().set_position(at.position());
    p->transform().set_euler_angles(at.euler_angles());
  }
}

void LevelSwitchHandler::startMovement() {
  PlayerScript_old* p = player.get();
  if (!p) return;
  engine::GameObject* at = currentStartPos.get();
  p->directStart(at ? at->transform().position() : p->transform().position());
}

void LevelSwitchHandler::OnLevelComplete() {
  if (PlayerScript_old* p = player.get()) p->hideGuns();
  // Saved without a cap; LevelManager's default constructor and LevelSelection limit the number to
  // 10 when they read it.
  PreferenceManager::setLevelNumber(Constants::Selected_Level);
  if (HudScript_old* h = hud.get()) h->lvlComplete(0);
}

void LevelSwitchHandler::onContinuePressed() {
  Constants::reset();
  if (engine::GameObject* at = currentStartPos.get()) at->set_active(false);
}
