// The special enemies as the editor would author them. No scene of the game
// places them yet; tests put them on the compound.
//
// Tutorial guard: a root tagged "EnemyTank" with the tutorial brain, a patrol
// (off until the brain starts), health, an agent, the animator on
// "guard.json", a capsule, the cone "lineofsight", an eye and a gun child
// ("Gun", EnemyShooting along the guard's forward) with EnemyGunFire.
// Bat: a small guard, awake from the moment it is made. Vampire: a guard
// that breaks into bats at its death. Coffin vampire: a coffin with its door and the vampire
// inside, asleep. Ghost: a guard whose agent floats (GhostAirMovement). Skeleton and mummy: guards
// with their kind flags and the entry sequence (EnemyTypes).
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

engine::GameObject* build_tutorial_guard_template(engine::World& world);
engine::GameObject* build_bat_template(engine::World& world);
// A guard that breaks into bats of `bat` at its death (BatsSpawning).
engine::GameObject* build_vampire_template(engine::World& world, engine::GameObject& bat);
engine::GameObject* build_coffin_vampire_template(engine::World& world);
engine::GameObject* build_ghost_template(engine::World& world);
engine::GameObject* build_skeleton_template(engine::World& world);
engine::GameObject* build_mummy_template(engine::World& world);

}  // namespace content
