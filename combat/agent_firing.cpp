/*
 * Touching an item on the hero's trigger sets the flags for the new weapon and starts the pick-up
 * animation through pickUp. The rest runs later through invoke, which finds Delay and EnableGun by
 * their registered names. The tutorial gun stays in the world until EnableGun removes it a second
 * later, while the flame thrower is destroyed from the trigger itself after 0.4 s.
 */
#include "combat/agent_firing.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/switch_firing.h"
#include "player/controller_3d_example.h"

void AgentFiring::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& item = other.game_object();
  if (Constants::Selected_Level == Constants::superMoveTutorial && item.tag() == "Gun" &&
      !alreadyHasGun) {
    Constants::gunEquiped = true;
    alreadyHasGun = true;
    Constants::playerHasGun = true;
    pickUp(other);
    invoke("EnableGun", 1);
    Constants::pickGun += 1;
  }
  if (item.tag() == "fireThrow") {
    tutorialScripts::playerHasFlameThrower = true;
    auto* controller = game_object().get<Controller3DExample>();
    if (controller && !controller->hasFireThrower) {
      // SwitchGun runs while hasFireThrower is still false; the flag is set just after and stops a
      // second pick-up.
      if (auto* weapons = game_object().get<SwitchFiring>()) weapons->SwitchGun();
      controller->hasFireThrower = true;
      pickUp(other);
      flash(item);
      world().destroy(&item, 0.4f);
      if (switchGunButton) switchGunButton->set_active(true);
    }
  }
}

void AgentFiring::pickUp(engine::Collider& item) {
  gunModel = &item;
  // The item outlives the touch by a moment, so its box is turned off at once.
  if (auto* box = item.game_object().get<engine::BoxCollider>()) box->set_enabled(false);
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_bool("pickgun", true);
  // Clears the animator flag again after 0.4 s, so "pickgun" acts as a pulse and not a lasting
  // state.
  invoke("Delay", 0.4f);
}

void AgentFiring::Delay() {
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_bool("pickgun", false);
}

void AgentFiring::flash(const engine::GameObject& at) {
  if (HolyEffect)
    world().instantiate(*HolyEffect, at.transform().position() + engine::Vec3{0, 0.5f, 0},
                        engine::Quat::identity());
}

void AgentFiring::EnableGun() {
  if (gunLoadSound) gunLoadSound->play();
  engine::Collider* model = gunModel.get();
  // The item may be gone by the time this delayed call runs; the load sound has then played, but
  // there is nothing to flash or destroy.
  if (!model) return;
  flash(model->game_object());
  world().destroy(&model->game_object());
}

void AgentFiring::DisableGun() {
  if (gun) gun->set_active(false);
}
