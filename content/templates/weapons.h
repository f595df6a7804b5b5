// The gun's bullet and shell, the packaged hit effects ("BloodSplat",
// "BulletImpact"), and the gun a firing guard or the hero holds.
//
// Bullet: a root tagged "Bullets" on layer 24 with a small swept sphere, a
// gravity-free body with a constant force, the BulletController, a "Body"
// child (the visible round) and a "Check" child with the wall sensor.
// Shell: a small falling body on the shell layer that leaves after 1 s.
// Everything here is taken from and handed back to the object pool.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine
class FireController;

namespace content {

struct GunTuning {
  static constexpr float bulletRadius = 0.05f;
  static constexpr float bulletMass = 1e-5f;
  // 40 u/s is 0.8 m a physics step: the swept body keeps it from passing a wall.
  static constexpr float heroBulletSpeed = 40;
  static constexpr float heroDamage = 20;
  static constexpr float guardBulletSpeed = 40;
  // A guard shoots about once a second while in reach; 5 leaves the hero
  // twenty hits.
  static constexpr float guardDamage = 5;
};

engine::GameObject* build_bullet_template(engine::World& world);
engine::GameObject* build_shell_template(engine::World& world);
// Registers the packaged effect templates under their resource paths.
void register_weapon_resources(engine::World& world);
// A gun on `holder` at `local` (keep it outside the holder's capsule): its
// FireController with the bullet, shell and firing sound wired.
FireController* add_gun(engine::World& world, engine::GameObject& gun, float speed, float damage);

}  // namespace content
