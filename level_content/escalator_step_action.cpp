/*
 * Takes and releases the hero through trigger contacts of his foot. Steps of one escalator share
 * isStepOccupied on the Escalator, so one step at a time can claim him, while trigEnter and
 * waitForExit belong to the single step. PlayerDistance polls as a second way to release him.
 */
#include "level_content/escalator_step_action.h"

#include <string>

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level_content/escalator.h"

void EscalatorStepAction::on_trigger_enter(engine::Collider& other) {
  Escalator* e = esc.get();
  if (!e || !other.game_object().compare_tag(Constants::TAGS::PlayerFoot)) return;
  // The shared flag blocks landings on neighbouring steps while another one carries him.
  if (e->isStepOccupied || waitForExit) return;
  escalator_ride::hero_agent(world(), false);
  escalator_ride::carry(world(), &game_object());
  e->isStepOccupied = true;
  trigEnter = true;
  waitForExit = true;
  invoke("waitForExit_fn", kExitLock);
}

void EscalatorStepAction::on_trigger_exit(engine::Collider& other) {
  Escalator* e = esc.get();
  if (!e || !other.game_object().compare_tag(Constants::TAGS::PlayerFoot)) return;
  // Exits are ignored too while the one-second lock runs, so a brief loss of contact just after
  // landing does not drop him.
  if (!e->isStepOccupied || waitForExit) return;
  e->isStepOccupied = false;
  trigEnter = false;
  // The agent remains off here; Escalator::ResetPlayer is what turns it back on.
  escalator_ride::carry(world(), nullptr);
}

engine::Routine EscalatorStepAction::PlayerDistance() {
  // Lets one watch run at a time; watching_ falls again once trigEnter ends the loop.
  if (watching_) co_return;
  watching_ = true;
  co_await engine::wait_seconds(kWatchEvery);
  engine::Ref<engine::GameObject> hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  while (trigEnter) {
    if (hero) {
      const float d = engine::distance(hero->transform().position(), transform().position());
      world().log().error("Distance: " + std::to_string(d));
      if (d > playerThreshold) {
        escalator_ride::carry(world(), nullptr);
        if (Escalator* e = esc.get()) e->isStepOccupied = false;
        trigEnter = false;
      }
    }
    co_await engine::wait_seconds(kWatchEvery);
  }
  watching_ = false;
}
