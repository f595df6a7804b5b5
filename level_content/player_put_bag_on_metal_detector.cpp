/*
 * Gives the hero his bag at start through the shared luggage helper, then polls the goal counter
 * and, on reaching it, swaps the carried bag for a moving copy and queues the guards' alert.
 */
#include "level_content/player_put_bag_on_metal_detector.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/guard_alert.h"
#include "level_content/level_ending.h"
#include "level_content/player_move_with_bag.h"

void PlayerPutBagOnMetalDetector::start() {
  luggage::carry_on_listed_levels(levelNums, playerBag.get(), playerAnim.get());
}

void PlayerPutBagOnMetalDetector::update() {
  if (level_ending::goal_reached(hintTarget)) PlayerPutBagAndAlert();
}

void PlayerPutBagOnMetalDetector::PlayerPutBagAndAlert() {
  if (engine::GameObject* effect = HolyEffect.get())
    world().instantiate(*effect, transform().position(), engine::Quat::identity());
  if (engine::Animator* a = playerAnim.get()) a->set_bool("moveWithBag", false);
  if (engine::GameObject* b = playerBag.get()) b->set_active(false);
  engine::GameObject* tmpl = rideBag.get();
  engine::GameObject* from = bagInstansiatePos.get();
  // The copy needs a template and a start point; without a targetPos it appears but stays put.
  if (tmpl && from) {
    engine::GameObject* riding =
        world().instantiate(*tmpl, from->transform().position(), engine::Quat::identity());
    if (engine::GameObject* to = targetPos.get())
      engine::ITween::move_to(*riding, to->transform().position(), kRide);
  }
  // Counted from the put-down, not the ride's end: the bag still has 23.5 s to travel.
  invoke("ALertGuards", kAlertAfter);
}

void PlayerPutBagOnMetalDetector::ALertGuards() {
  guard_alert::alert_every_guard(world());
}
