/*
 * Sends a navigation agent after a target that may move; update skips a frame when agent or target
 * is missing or the agent is disabled.
 */
#include "level_content/boat_follow.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void boatFollow::start() {
  if (!agent) agent = game_object().get<engine::NavMeshAgent>();
}

void boatFollow::update() {
  engine::NavMeshAgent* a = agent.get();
  engine::GameObject* t = target.get();
  if (a && t && a->is_active_and_enabled()) a->set_destination(t->transform().position());
}
