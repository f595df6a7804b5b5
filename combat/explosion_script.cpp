/*
 * Runs a blast on two timers set at start: the capsule is switched off after 0.1 s and the whole
 * object after 5 s. Contacts made while the capsule is on damage guards or push a vault.
 */
#include "combat/explosion_script.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void ExplosionScript::start() {
  invoke("DestroyNow", 0.1f);
  invoke("DisableEffect", 5);
  if (auto* source = game_object().get<engine::AudioSource>())
    if (ExplosionSound) source->play_one_shot(ExplosionSound);
}

void ExplosionScript::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object) return;
  engine::GameObject& other = *c.game_object;
  if (other.tag() == Constants::MORLUN_TAG_ENEMY) {
    if (auto* health = other.get<HealthController>())
      health->getHitWithDamage(kBlastDamage, DeathType, 1);
  } else if (other.tag() == "Vault") {
    start_routine(push(&other));
    if (DoorExplosion)
      world().instantiate(*DoorExplosion, other.transform().position() + engine::Vec3{0, 0.5f, 0},
                          engine::Quat::identity());
  }
}

engine::Routine ExplosionScript::push(engine::Ref<engine::GameObject> vault) {
  if (engine::GameObject* v = vault.get())
    if (auto* body = v->get<engine::Rigidbody>()) {
      // The constraints go first, because a frozen body would not move under the force.
      body->constraints = engine::RigidbodyConstraints::None;
      body->add_force({-100, 0, 0});
    }
  co_await engine::wait_seconds(1);
}

void ExplosionScript::DestroyNow() {
  // Only the capsule is disabled; the object stays active so that the sound and visuals can go on
  // until DisableEffect.
  if (auto* capsule = game_object().get<engine::CapsuleCollider>()) capsule->set_enabled(false);
}

void ExplosionScript::DisableEffect() {
  game_object().set_active(false);
}
