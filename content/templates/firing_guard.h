// The firing guard: the guard template with the fire attack, a long reach
// (he stops short of the hero and shoots) and a gun held outside his capsule.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct FiringGuardTuning {
  // He shoots from where he stands: stopping well short of the hero, and
  // attacking from there.
  static constexpr float stoppingDistance = 5;
  static constexpr float attackReach = 7;
};

engine::GameObject* build_firing_guard_template(engine::World& world);

}  // namespace content
