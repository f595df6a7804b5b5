// The parts every standing character of the compound is built on: an agent
// and a capsule 1.8 m tall of one radius, its foot at the object's origin.
#pragma once

namespace engine {
class CapsuleCollider;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace content {

engine::NavMeshAgent* add_standing_agent(engine::GameObject& character, float radius);
engine::CapsuleCollider* add_standing_capsule(engine::GameObject& character, float radius);

}  // namespace content
