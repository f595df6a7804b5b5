// The particle flame thrower. Its flame drains the health of the guards it
// touches by the frame time, without hit reactions; the drain that takes a
// guard to 0 deals the death once through the damage entry, so the guard
// dies properly instead of standing on with no health.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
class GameObject;
}  // namespace engine

class FlameThrower : public engine::Behaviour<FlameThrower> {
 public:
  engine::Ref<engine::ParticleSystem> Flame;

  // Switches the flame's emission on or off.
  void Fire(bool on);
  // One contact of the flame with `target`.
  void burn(engine::GameObject& target);

  void on_collision_enter(const engine::Collision& collision) override;
  void on_collision_stay(const engine::Collision& collision) override;
};
