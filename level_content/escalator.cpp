/*
 * Attaches the hero's carrier object to an escalator step and detaches it again, switching his
 * agent and controls to match. The free functions look their objects up by tag on each call, so
 * they hold no state and do nothing when the tagged object is absent. Escalator adds the choice of
 * step by distance, with isPlayerOnStep guarding against a second pick until ResetPlayer clears
 * it.
 */
#include "level_content/escalator.h"

#include <string>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"

namespace escalator_ride {

engine::GameObject* carrier(engine::World& world) {
  return world.find_with_tag(Constants::TAG_PLAYER_POSITION);
}

// A null `by` takes the carrier out from under its parent.
void carry(engine::World& world, engine::GameObject* by) {
  if (engine::GameObject* c = carrier(world))
    c->transform().set_parent(by ? &by->transform() : nullptr, true);
}

// Only switches the agent; each caller that turns it off relies on a later call to turn it on
// again.
void hero_agent(engine::World& world, bool on) {
  if (engine::GameObject* hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER))
    if (auto* agent = hero->get<engine::NavMeshAgent>()) agent->set_enabled(on);
}

void hero_controls(engine::World& world, bool on) {
  if (engine::GameObject* hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER))
    if (auto* c = hero->get<Controller3DExample>()) {
      if (on)
        c->EnableControls();
      else
        c->DisableControls();
    }
}

}  // namespace escalator_ride

void Escalator::start() {
  if (engine::Animator* a = anim.get()) a->set_bool("IsMovingUp", IsMovingUp);
}

// Runs at the top of both public calls, so they work with the current objects and not with ones
// from an earlier ride.
void Escalator::find_hero() {
  player = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  playerParent = escalator_ride::carrier(world());
}

void Escalator::SetPlayerOnStep() {
  find_hero();
  if (!player) return;
  for (auto& step : Steps) {
    // Tested at the top of the loop, so it stops both a call made while he already rides and the
    // search after a match.
    if (isPlayerOnStep) break;
    if (!step) continue;
    const float d = engine::distance(player->transform().position(), step->transform().position());
    world().log().error("Distance: " + std::to_string(d));
    // The first step within reach wins, not the nearest: with StepDistance 1 and steps at 0.9 and
    // 0.2, the one at 0.9 takes him.
    if (d > StepDistance) continue;
    isPlayerOnStep = true;
    escalator_ride::hero_agent(world(), false);
    escalator_ride::hero_controls(world(), false);
    if (engine::GameObject* carrier = playerParent.get())
      carrier->transform().set_parent(&step->transform(), true);
  }
}

void Escalator::ResetPlayer() {
  find_hero();
  if (engine::GameObject* carrier = playerParent.get())
    carrier->transform().set_parent(nullptr, true);
  escalator_ride::hero_agent(world(), true);
  escalator_ride::hero_controls(world(), true);
  isPlayerOnStep = false;
}
