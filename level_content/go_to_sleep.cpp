/*
 * Ends the sleep level when the hero reaches the bed. The trigger checks hero and level, asks
 * level_ending::hold() for leave to go on, then takes his controls and starts lieDown(). That
 * routine places and turns him, plays the animation and schedules CallLevelComplete() by name,
 * which declares the win.
 */
#include "level_content/go_to_sleep.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "player/controller_3d_example.h"

void GoToSleep::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (!level_ending::is_hero(hero) || Constants::Selected_Level != Constants::goToSleepLevel)
    return;
  // Asked last, so another object or another level does not reach hold(); a refusal leaves the box
  // and controls untouched.
  if (!level_ending::hold(world())) return;
  if (auto* box = game_object().get<engine::BoxCollider>()) box->set_enabled(false);
  if (auto* controller = hero.get<Controller3DExample>()) controller->DisableControls();
  start_routine(lieDown(&hero));
}

engine::Routine GoToSleep::lieDown(engine::Ref<engine::GameObject> hero) {
  co_await engine::wait_seconds(0.4);
  // Looked up again after the wait, since the hero may be gone by then.
  engine::GameObject* h = hero.get();
  if (!h) co_return;
  if (engine::GameObject* spot = standPosition.get()) {
    const engine::Vec3 at = spot->transform().position();
    // Keeps the hero's own height and takes only x and z from the spot.
    h->transform().set_position({at.x, h->transform().position().y, at.z});
  }
  // Turned after the move, so the direction is measured from the new place.
  if (engine::GameObject* facing = rotation.get())
    h->transform().look_at(facing->transform().position());
  if (auto* animator = h->get<engine::Animator>()) animator->set_trigger("goToBed");
  // Comes on top of the 0.4 s above, so the win is declared about 3.4 s after the touch.
  invoke("CallLevelComplete", 3);
}

void GoToSleep::CallLevelComplete() {
  level_ending::declare_win(world(), nullptr);
}
