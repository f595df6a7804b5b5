/*
 * Runs one tank mission: start launches a routine that sets up the music, waits one physics step,
 * counts the tagged enemies and reports the start. From then on, calls to EnemyDied and PlayerDied
 * drive the state. Both share ended_, so the HUD is told of a win or a loss, whichever comes
 * first, and not both.
 */
#include "modes/tank/morlun_level_controller.h"

#include <string>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script_old.h"
#include "menus/services/ga_manager.h"

void MorlunLevelController::register_methods(engine::MethodTable<MorlunLevelController>& m) {
  m.add("EnemyDied", &MorlunLevelController::EnemyDied);
  m.add("PlayerDied", &MorlunLevelController::PlayerDied);
}

void MorlunLevelController::start() {
  start_routine(startLevel());
}

engine::Routine MorlunLevelController::startLevel() {
  music = world().find("AudioSource");
  if (engine::GameObject* m = music.get()) {
    auto* src = m->get<engine::AudioSource>();
    if (PreferenceManager::getMusicStatus())
      Methods::playMusic(src);
    else
      Methods::stopMusic(src);
  }
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  co_await engine::fixed_step();  // the spawned units exist by now

  if (engine::GameObject* p = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
    playerHealthController = p->get<HealthController>();
  int sum = 0;
  for (const std::string& tag : {Constants::MORLUN_TAG_ENEMY, Constants::MORLUN_TAG_SAM,
                                 Constants::MORLUN_TAG_AIRATTACK, std::string("LandTurret")})
    sum += static_cast<int>(world().find_all_with_tag(tag).size());
  // With no tagged unit found the count falls back to 3, so it then takes three EnemyDied calls to
  // win.
  if (sum == 0) sum = 3;
  enemyCount = totalEnemies = sum;
  counted_ = true;
  world().log().info("TOTAL XP: 0");
  report(":Start");
}

void MorlunLevelController::report(const std::string& suffix) {
  GAManager::Instance()->LogDesignEvent(Constants::Return_Game_Mode() + "Mission" +
                                        std::to_string(Constants::Selected_Level) + suffix);
}

void MorlunLevelController::EnemyDied() {
  enemyCount -= 1;
  // One win: the level ends the first time no unit is left.
  if (enemyCount <= 0 && !ended_) {
    ended_ = true;
    if (HudScript_old* hud = hudscript.get()) hud->lvlComplete(0);
  }
  // Numbers the kill: with 5 units at the start and 3 left, this sends ":ShipDestroyed2".
  report(":ShipDestroyed" + std::to_string(totalEnemies - enemyCount));
}

void MorlunLevelController::PlayerDied() {
  // A loss after the end is dropped before it is reported, unlike a late enemy death, which still
  // is.
  if (ended_) return;
  ended_ = true;
  report(":Fail");
  if (HudScript_old* hud = hudscript.get()) hud->gameOver();
}
