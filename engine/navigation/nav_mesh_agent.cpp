/*
 * Passes an agent's requests to the world's NavMesh service; both work on the state in run_.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/scene/world.h"

namespace engine {

bool NavMeshAgent::set_destination(Vec3 target) {
  // Stored before the check, so destination() returns the new target even when the call fails.
  run_.destination = target;
  if (!run_.registered) {
    if (!run_.warned) {
      // Keeps a script that retries every frame from flooding the log.
      run_.warned = true;
      world().log().warning(game_object().name() +
                            ": a destination was set on an agent that is not active");
    }
    return false;
  }
  return world().service<NavMesh>().agent_set_destination(*this, target);
}

float NavMeshAgent::remaining_distance() const {
  return run_.has_path ? run_.remaining : 0.0f;
}

bool NavMeshAgent::warp(Vec3 position) {
  if (!run_.registered) return false;
  return world().service<NavMesh>().agent_warp(*this, position);
}

void NavMeshAgent::reset_path() {
  if (run_.registered) world().service<NavMesh>().agent_reset_path(*this);
}

void NavMeshAgent::on_enable() {
  world().service<NavMesh>().agent_enabled(*this);
}

void NavMeshAgent::on_disable() {
  // The lookup can give null, and then there is no service to leave.
  if (NavMesh* nav = world().find_service<NavMesh>()) nav->agent_disabled(*this);
}

}  // namespace engine
