// The guard, the death hub and the heat meter as the editor would author them.
//
// Guard: a root tagged "EnemyTank" with the brain (disabled until the mission
// starts, isEnabled set), its kind record, the patrol (disabled until the
// brain wakes), the dodge component, the start pose, health, an agent, the animator on
// "guard.json", an audio source with the alert cry, a capsule and the weapon
// switch; children "Cool Down Sensor" (tagged "CoolDownEnemy"), the sight
// volume, the eye (RayCastPositions[0]), the cone "lineofsight",
// "KillPosition" and the weapon hit box.
//
// Death hub: an object tagged "KillBonusManager" with its drop templates
// (the cash drop tagged "CashBonus").
//
// Heat meter: a trigger sphere on a child of the hero's "player_character",
// on the layer "Ignore Raycast", so it follows him and stays out of rays.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Values with which the game plays; why each was chosen is noted beside it.
struct GuardTuning {
  // Far enough to see across a room; the brain's own default of 1 sees nothing.
  static constexpr float sightDistance = 12;
  // Under 1, so a patrolling guard gets within the arrival check's 1 m of
  // its point, and about the two bodies' radii (0.4 + 0.4) from the hero.
  static constexpr float stoppingDistance = 0.9f;
  // A little past the stopping distance: a guard that stopped attacks.
  static constexpr float attackReach = 1.6f;
  static constexpr float bodyRadius = 0.4f;
  // The weapon box reaches 0.2..1.3 m ahead, so at the stopping distance it
  // overlaps the hero's capsule (his near side is 0.5 m ahead).
  static constexpr float weaponNear = 0.2f;
  static constexpr float weaponFar = 1.3f;
  static constexpr float weaponDamage = 10;
  static constexpr float chaseSpeed = 2;
  static constexpr float patrolPause = 2;
  static constexpr float health = 100;
};

engine::GameObject* build_guard_template(engine::World& world);
engine::GameObject* build_kill_hub(engine::World& world);
// Puts the heat meter under `hero` (the "player_character" object).
engine::GameObject* attach_heat_meter(engine::World& world, engine::GameObject& hero);

}  // namespace content
