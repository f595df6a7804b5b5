/*
 * Sets the walk going at start, then lets two things end it: update measuring the distance left,
 * and playWalkSound counting steps. Both lead to halt, which clears onlyOnce so that the distance
 * check ends the walk once.
 */
#include "level_content/player_movement.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void PlayerMovement::start() {
  Agent = game_object().get<engine::NavMeshAgent>();
  Anim = game_object().get<engine::Animator>();
  if (engine::Animator* a = Anim.get()) {
    a->set_trigger("Idle");
    a->set_bool("DoWalk", true);
  }
  if (engine::NavMeshAgent* agent = Agent.get()) {
    agent->set_enabled(true);
    // The spot is placed beside the walker under the same parent, so its local
    // position is where the walk ends.
    if (engine::GameObject* t = target.get())
      agent->set_destination(t->transform().local_position());
  }
}

void PlayerMovement::update() {
  engine::NavMeshAgent* agent = Agent.get();
  // With maxCount at 9 the eighth step ends the walk. halt then runs again each frame, which holds
  // the spot's facing.
  if (count >= maxCount - 1) {
    // Enough steps heard: he stands, wherever he got to.
    if (agent) agent->set_enabled(false);
    halt();
    return;
  }
  if (!onlyOnce || !agent || !agent->is_active_and_enabled()) return;
  const float left = agent->remaining_distance();
  // Exactly zero is not taken as arrival, so a walk with no distance reported yet goes on.
  if (left > 0 && left < kNearSpot) halt();
}

void PlayerMovement::playWalkSound() {
  if (count >= maxCount) return;
  ++count;
  if (!snowWalk) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(snowWalk);
}

void PlayerMovement::halt() {
  if (engine::Animator* a = Anim.get()) {
    a->set_trigger("Idle");
    a->set_bool("DoWalk", false);
  }
  onlyOnce = false;
  if (engine::GameObject* t = target.get())
    transform().set_local_rotation(t->transform().local_rotation());
}
