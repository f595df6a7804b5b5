/*
 * Asks level_ending each frame whether hintTarget is reached, then stages the exit once hold
 * agrees and queues the HUD call by its registered name.
 */
#include "level_content/player_level_end_escape.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "level_flow/hud_script.h"

void PlayerLevelEndEscape::start() {
  // The counter is static, so it outlives this object; without the reset, hints from the last
  // level would count here.
  HINT_COUNT = 0;
}

void PlayerLevelEndEscape::update() {
  if (level_ending::goal_reached(hintTarget)) PlayerEscape(player.get());
}

void PlayerLevelEndEscape::PlayerEscape(engine::GameObject* hero) {
  if (!level_ending::hold(world())) return;
  if (engine::AudioSource* sound = moveSFX.get()) sound->play();
  level_ending::show(cam, true);
  level_ending::show(playerCam, false);
  level_ending::show(arrow, false);
  if (hero) hero->set_active(false);
  level_ending::show(path, true);
  invoke("ShowLevelComplete", 2);
}

void PlayerLevelEndEscape::ShowLevelComplete() {
  if (HudScript* hud = hudScript.get()) hud->lvlComplete();
}
