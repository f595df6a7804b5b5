// Steps the two guard brains (AIController and the tutorial guard's
// tutorialAI) take alike.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Transform;
class World;
}  // namespace engine

// The agent when it is there and switched on: destinations go only to it.
engine::NavMeshAgent* usableAgent(const engine::Ref<engine::NavMeshAgent>& agent);

// Turns `self` toward `target` by twice the last frame's share of the way.
void turnTowardSlowly(engine::Transform& self, engine::Vec3 target, float deltaTime);

// The sight cone's height for a hit `distance`: from minScale at minDistance
// to maxScale at maxDistance, held at the ends.
void scaleSightCone(engine::GameObject* cone, float distance, float minDistance, float maxDistance,
                    float minScale, float maxScale);

// The catch: the earlier HUD on "Hud" takes a hit of 0 health against the
// current health of `target` (the hero), which fails the level.
void catchTheHero(engine::World& world, engine::GameObject* target);
