/*
 * Runs the landing's doors as two coroutines, the opening one starting the closing one. The hero's
 * entry stores his ride and takes his controls before the doors move, because the opening routine
 * reads the stored ride later to start it. Doors slide by shrinking and growing their local z
 * scale, with the left door's scale steering both.
 */
#include "level_content/lift_controller.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level_content/player_lift_controller.h"
#include "player/controller_3d_example.h"

void LiftController::register_methods(engine::MethodTable<LiftController>& m) {
  m.add("OpenLiftDoors", &LiftController::OpenLiftDoors);
  m.add("CloseLiftDoor", &LiftController::CloseLiftDoor);
}

// An empty list matches no level, so such a landing ignores the hero.
bool LiftController::serves_this_level() const {
  return std::find(levelToUse.begin(), levelToUse.end(), Constants::Selected_Level) !=
         levelToUse.end();
}

void LiftController::start() {
  if (!serves_this_level()) return;
  if (engine::Collider* c = floorCollider.get()) c->set_enabled(true);
}

void LiftController::on_trigger_enter(engine::Collider& other) {
  if (!serves_this_level() || !other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER))
    return;
  if (engine::Collider* c = floorCollider.get()) c->set_enabled(false);
  engine::GameObject& hero = other.game_object();
  playerLiftController = hero.get_in_children<PlayerLiftController>(true);
  if (auto* controller = hero.get<Controller3DExample>()) controller->DisableControls();
  start_routine(OpenLiftDoors());
}

void LiftController::scale_doors(float z) {
  for (engine::GameObject* door : {liftLeftDoor.get(), liftRightDoor.get()}) {
    if (!door) continue;
    // Both doors take the left door's x and y scale, so callers make sure that it exists.
    engine::Vec3 s = liftLeftDoor->transform().local_scale();
    s.z = z;
    door->transform().set_local_scale(s);
  }
}

engine::Routine LiftController::OpenLiftDoors() {
  if (engine::AudioSource* s = openLiftDoor.get()) s->play();
  co_await engine::wait_seconds(0.3f);
  if (liftLeftDoor && liftRightDoor) {
    // From 1 down to 0.1 in steps of 0.02 takes about 45 frames, so the speed follows the frame
    // rate. The left door is looked up again each pass, since it may vanish between frames.
    while (liftLeftDoor && liftLeftDoor->transform().local_scale().z > kOpenScale) {
      scale_doors(liftLeftDoor->transform().local_scale().z - kDoorStep);
      co_await engine::next_frame();
    }
  }
  co_await engine::wait_seconds(1);
  // With no ride stored, the doors just close again after the pause.
  if (PlayerLiftController* ride = playerLiftController.get()) {
    ride->MoveLift();
    co_await engine::wait_seconds(1);
  }
  start_routine(CloseLiftDoor());
}

engine::Routine LiftController::CloseLiftDoor() {
  if (engine::AudioSource* s = openLiftDoor.get()) s->play();
  co_await engine::wait_seconds(0.3f);
  if (!liftLeftDoor || !liftRightDoor) co_return;
  while (liftLeftDoor && liftLeftDoor->transform().local_scale().z < 1) {
    // The clamp ends the closing at exactly 1, so the doors never grow past their closed size.
    scale_doors(std::min(1.0f, liftLeftDoor->transform().local_scale().z + kDoorStep));
    co_await engine::next_frame();
  }
}
