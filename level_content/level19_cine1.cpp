/*
 * The static hint counter drives the trigger: update wakes the collider at 1, and the hero's entry
 * then hides him, starts the cut scene and schedules the win. Nothing changes on entry unless the
 * level can be held.
 */
#include "level_content/level19_cine1.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "level_flow/hud_script.h"

namespace {
constexpr int kLevel = 19;
}

void Level19Cine1::start() {
  if (Constants::Selected_Level != kLevel) game_object().set_active(false);
}

void Level19Cine1::update() {
  if (playerGetFirstHint != 1) return;
  if (engine::Collider* c = collider.get()) c->set_enabled(true);
  // Moving on to 2 makes the waking happen once; left at 1, each update would switch on again the
  // collider that the hero's entry switches off.
  playerGetFirstHint = 2;
}

void Level19Cine1::on_trigger_enter(engine::Collider& other) {
  if (!level_ending::is_hero(other.game_object())) return;
  if (!level_ending::hold(world())) return;
  level_ending::show(player, false);
  if (engine::Collider* c = collider.get()) c->set_enabled(false);
  StartCinematics();
  invoke("ShowLevelComplete", 4);
}

void Level19Cine1::StartCinematics() {
  level_ending::show(playerCam, false);
  level_ending::show(cineCam, true);
  level_ending::show(smoke, true);
}

void Level19Cine1::ShowLevelComplete() {
  if (HudScript* h = hud.get()) h->lvlComplete();
}

// StartCinematics does not set the car off; that takes a call of its own, which the method table
// allows by name.
void Level19Cine1::MoveCar() {
  level_ending::show(carPath, true);
}
