// Pieces the templates share: a child placed under its parent, and the
// parts every standing character of the compound is built on, an agent and a
// capsule 1.8 m tall of one radius with its foot at the object's origin.
#pragma once

#include "engine/core/math.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class NavMeshAgent;
class World;
}  // namespace engine

namespace content {

engine::GameObject* child_at(engine::World& world, engine::GameObject& parent, const char* name,
                             engine::Vec3 local);

engine::NavMeshAgent* add_standing_agent(engine::GameObject& character, float radius);
engine::CapsuleCollider* add_standing_capsule(engine::GameObject& character, float radius);

}  // namespace content
