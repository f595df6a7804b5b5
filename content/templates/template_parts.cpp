/*
 * Creates placed child objects and gives characters an agent and a capsule that share one standing
 * height, so the two agree on how tall a character is.
 */
#include "content/templates/template_parts.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {
constexpr float kHeight = 1.8f;
}

engine::GameObject* child_at(engine::World& world, engine::GameObject& parent, const char* name,
                             engine::Vec3 local) {
  engine::GameObject* g = world.create(name, &parent.transform());
  g->transform().set_local_position(local);
  return g;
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
  // A capsule is placed by its middle: half of 1.8 is 0.9, so it reaches from 0 to 1.8 above the
  // origin.
  capsule->center = {0, kHeight / 2, 0};
  return capsule;
}

}  // namespace content
