/*
 * On the hero's touch it disables its own colliders, so the touch counts once, and then calls
 * SwitchCam; FreePlayer releases the joystick if the controller is there.
 */
#include "level_content/player_hight_jack_plan.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "level_content/level_ending.h"
#include "player/controller_3d_example.h"

void PlayerHightJackPlan::on_trigger_enter(engine::Collider& other) {
  if (!level_ending::is_hero(other.game_object())) return;
  for (engine::Collider* c : game_object().get_all<engine::Collider>()) c->set_enabled(false);
  SwitchCam();
}

void PlayerHightJackPlan::FreePlayer() {
  if (Controller3DExample* controller = playerController.get()) controller->JamJoystick = false;
}
