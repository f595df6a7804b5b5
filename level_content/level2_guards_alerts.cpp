/*
 * Sends the agent to its post and, by polling the remaining distance each frame, fires the idle
 * trigger on arrival. allowToMove links the two: AllowToMove arms it and update clears it.
 */
#include "level_content/level2_guards_alerts.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"

void Level2GuardsAlerts::start() {
  AllowToMove();
}

void Level2GuardsAlerts::AllowToMove() {
  engine::NavMeshAgent* agent = enemyAgent.get();
  engine::GameObject* post = taget.get();
  if (agent && post) agent->set_destination(post->transform().position());
  allowToMove = true;
}

void Level2GuardsAlerts::update() {
  if (!allowToMove) return;
  engine::NavMeshAgent* agent = enemyAgent.get();
  if (!agent || agent->remaining_distance() >= 1) return;
  // Cleared first so that the trigger fires once per walk, not every frame.
  allowToMove = false;
  if (engine::Animator* anim = enemyAnimator.get()) anim->set_trigger("idle");
}
