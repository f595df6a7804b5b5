/*
 * Runs a pooled bullet from enable to release. Enabling arms a timed return, while a first contact
 * returns the bullet early and then deals damage and spawns effects by the tag of the object hit.
 * The effect helper is shared with the barrels.
 */
#include "combat/bullet_controller.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/object_pool.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/particle_emitter.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

engine::GameObject* spawn_packaged_effect(engine::World& world, const char* path,
                                          engine::Vec3 position, engine::Quat rotation) {
  engine::GameObject* tmpl = world.service<engine::Resources>().load_template(path);
  if (!tmpl) return nullptr;
  ObjectPool::CreatePool(*tmpl);
  return ObjectPool::Spawn(*tmpl, position, rotation);
}

void BulletController::on_enable() {
  // Delayed calls outlive a trip through the pool: a copy reused before its
  // old second ran out would be cut short by the stale call. Each flight gets
  // its own full life.
  cancel_invoke("DestroyBullet");
  invoke("DestroyBullet", kLifeTime);
  spent_ = false;
}

void BulletController::on_collision_enter(const engine::Collision& c) {
  if (spent_ || !c.game_object) return;
  // Set before any other work, so a bullet touching two objects at once hurts only the first.
  spent_ = true;
  engine::GameObject& other = *c.game_object;
  // The pose is copied before the release, since the effects below still need the point of impact
  // once the bullet is back in its pool.
  const engine::Vec3 at = transform().position();
  const engine::Quat facing = transform().rotation();
  DestroyBullet();

  const std::string& tag = other.tag();
  if (tag == Constants::MORLUN_TAG_ENEMY || tag == Constants::MORLUN_TAG_PLAYER) {
    if (auto* health = other.get<HealthController>()) health->getHitWithDamage(damage, 1, 1);
    if (auto* anim = other.get<engine::Animator>()) anim->set_trigger("hitReaction");
    spawn_packaged_effect(world(), kBloodSplat, at, engine::Quat::identity());
  } else if (tag == Constants::MORLUN_TAG_CIVILIAN) {
    if (auto* health = other.get<HealthController>())
      health->getHitWithDamageCivilians(damage, 1, 1);
  }
  // The tag is tested first, so a random number is drawn only for walls and doors.
  if ((tag == "Wall" || tag == "door") && world().random().range(0, 30) <= 14)
    spawn_packaged_effect(world(), kBulletImpact, at, facing);
}

void BulletController::DestroyBullet() {
  // Without this, a bullet released by a contact would still have its timed release pending.
  cancel_invoke("DestroyBullet");
  ObjectPool::Release(game_object());
}

void BulletController::KillObject() {
  if (auto* emitter = game_object().get<engine::ParticleEmitter>()) emitter->emit = false;
  // Looping over a copy matters, because detaching a child changes the parent's own list.
  std::vector<engine::Transform*> kids = transform().children();
  for (engine::Transform* t : kids) t->set_parent(nullptr);
  DestroyBullet();
}
