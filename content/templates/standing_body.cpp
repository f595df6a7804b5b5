/*
 * Gives a character its agent and its capsule, both using one height.
 */
#include "content/templates/standing_body.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {
// Shared by agent and capsule, so that path finding and collisions agree on how tall a character
// is.
constexpr float kHeight = 1.8f;
}

engine::NavMeshAgent* add_standing_agent(engine::GameObject& character, float radius) {
  auto* agent = character.add<engine::NavMeshAgent>();
  agent->radius = radius;
  agent->height = kHeight;
  return agent;
}

engine::CapsuleCollider* add_standing_capsule(engine::GameObject& character, float radius) {
  auto* capsule = character.add<engine::CapsuleCollider>();
  capsule->radius = radius;
  capsule->height = kHeight;
  // Half the height, which puts the capsule's foot at 0.
  capsule->center = {0, kHeight / 2, 0};
  return capsule;
}

}  // namespace content
