// The tank mode's player vehicle as the editor would author it: a root
// tagged "PlayerTank" with a 1.2 t body, the hull's box, ShipController,
// health, an audio source and the four control schemes (switched by
// TmpJoyControl); six wheels "LeftFront" .. "RightBack" under the hull's
// corners and middles; the turret "Turret" (the vehicle's `toFollow`, with
// the aim marker's sphere cast) and its "Muzzle", from which the rockets leave.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct TankTuning {
  static constexpr float mass = 1200;
  // Wheels of 0.6 m: the stick's 10 rpm limit is then about 0.6 m/s.
  static constexpr float wheelRadius = 0.6f;
  static constexpr float hullLength = 5, hullWidth = 3, hullHeight = 1.2f;
  static constexpr float turretHeight = 0.9f;  // above the hull's middle
  static constexpr float muzzleLength = 2.8f;
  static constexpr float muzzleDrop = -0.5f;  // the barrel points low enough to meet a walker
  static constexpr float rocketSpeed = 40;
  static constexpr float rocketRange = 120;
  static constexpr float rocketDamage = 60;
  static constexpr float guidedDamage = 100;
};

// Builds an inactive vehicle named `name` at `position`, using the given rocket
// templates (pooled Bullets).
engine::GameObject* build_tank(engine::World& world, const char* name, engine::GameObject* rocket,
                               engine::GameObject* guidedRocket);
// The rocket templates, with their explosion: straight and guided.
engine::GameObject* build_rocket_template(engine::World& world, const char* name, float damage);

}  // namespace content
