// The hero's tap gun and gun pick-ups: GunEnable (off below its level),
// GunFire and PlayerFiring (switched on by it), the laser "Shooter" in his
// hand, the "GunSound" and "ReloadSound" sources, AgentFiring for picking up
// a gun or a flame thrower, and the five checkpoint gun models.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct TapGunTuning {
  // The tap gun belongs to a late level; below it the attack button stays.
  static constexpr int minimumGunLevel = 22;
};

void add_tap_gun(engine::World& world, engine::GameObject& hero, engine::GameObject& hand);
// A pick-up lying in a level: the gun (tagged "Gun") or the flame thrower ("fireThrow").
engine::GameObject* add_gun_pickup(engine::World& world, const char* name, const char* tag, float x,
                                   float z);

}  // namespace content
