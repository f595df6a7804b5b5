// What both level builders do to a guard they have just made from a template:
// find its melee hit box, and ready a survival guard to fight at once.
#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class LevelPositionData;
class WeaponCollisionCheck;

// The guard's melee hit box: the action receiver's when it has one, else the
// first hit box among its parts.
WeaponCollisionCheck* guardWeapon(engine::GameObject& guard);

// The `sent`-th survival guard: its hit grows with the count (1 to 5), it takes
// the marker's health and drop, chases `targetTag` (when set) awake from the
// start, and is counted by the kill-bonus hub when it dies.
void armSurvivalGuard(engine::World& world, engine::GameObject& guard,
                      const LevelPositionData& marker, int sent, const std::string& targetTag,
                      float runThreshold);
