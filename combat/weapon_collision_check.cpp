/*
 * Turns the contacts of a weapon's hit box into damage, blood and alarm. At start a routine
 * records the wielder's colliders and then switches the box off; enableCollider later excludes
 * those colliders whenever the box opens. Solid contacts go through on_collision_enter, where
 * isPlayer splits the rules into the hero's and a guard's, while trigger overlaps go through
 * on_trigger_enter and are sorted by tag alone. In both paths an object without a HealthController
 * is ignored.
 */
#include "combat/weapon_collision_check.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void WeaponCollisionCheck::register_methods(engine::MethodTable<WeaponCollisionCheck>& m) {
  m.add("setEnemyAttack", &WeaponCollisionCheck::setEnemyAttack);
  m.add("SetIsPlayer", &WeaponCollisionCheck::SetIsPlayer);
  m.add("SetIsDownAnim", &WeaponCollisionCheck::SetIsDownAnim);
  m.add("enableCollider", &WeaponCollisionCheck::enableCollider);
  m.add("disableCollider", &WeaponCollisionCheck::disableCollider);
  m.add("UnlockSound", &WeaponCollisionCheck::UnlockSound);
}

void WeaponCollisionCheck::start() {
  start_routine(closeAfterFirstFrame());
}

engine::Routine WeaponCollisionCheck::closeAfterFirstFrame() {
  // Waits a frame so the wielder's own colliders have been set up by then.
  co_await engine::end_of_frame();
  // Without self the list stays as it was, and the box is still closed below.
  if (self) {
    SelfColliders.clear();
    for (auto* c : self->game_object().get_all<engine::Collider>()) SelfColliders.emplace_back(c);
  }
  disableCollider();
}

void WeaponCollisionCheck::enableCollider() {
  for (auto* box : game_object().get_all<engine::Collider>()) {
    // The box goes on before the loop, as a pair is excluded only while both colliders are
    // enabled.
    box->set_enabled(true);
    for (auto& own : SelfColliders)
      if (own && own->enabled() && box->enabled()) box->ignore(*own);
  }
}

void WeaponCollisionCheck::disableCollider() {
  for (auto* box : game_object().get_all<engine::Collider>()) box->set_enabled(false);
}

void WeaponCollisionCheck::BgMusic2Enabler(bool enable) {
  auto* world = engine::World::current_or_null();
  auto* music = world ? world->find_with_tag("BgMusic2") : nullptr;
  auto* src = music ? music->get<engine::AudioSource>() : nullptr;
  if (!src) return;
  if (enable) {
    // Repeated hits on guards end up here, so a track already playing is left alone instead of
    // starting over.
    if (!src->is_playing()) src->play();
  } else {
    src->stop();
  }
}

void WeaponCollisionCheck::on_collision_enter(const engine::Collision& collision) {
  if (!canHit || !collision.collider) return;
  auto& other = collision.collider->game_object();
  auto* health = other.get<HealthController>();
  if (!health) return;

  if (isPlayer) {
    if (bloodSplat) {
      // A collision may arrive without contact points; the splat then appears at the position of
      // the hit object.
      engine::Vec3 at = collision.contacts.empty() ? other.transform().position()
                                                   : collision.contacts.front().point;
      auto* splat = world().instantiate(*bloodSplat, at, engine::Quat::identity());
      world().destroy(splat, 1.0f);
    }
    health->getHitWithDamage(hitDamage, 1, 1);
    if (auto* ai = other.get<AIController>()) {
      ai->isNeedToChase = true;
      ai->isAlert = true;
      if (ai->is_prisoner) {
        // A hit prisoner raises the whole block.
        for (auto* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
          if (auto* g = guard->get<AIController>()) {
            g->isAlert = true;
            g->isNeedToChase = true;
          }
        }
      }
      BgMusic2Enabler(true);
    }
    // Leaves before the guard rules, so isDownAnnim and enemyAttack have no effect on the hero's
    // weapon.
    return;
  }

  // The player is tested first, so isDownAnnim cannot stand in for enemyAttack against him. A
  // family member takes damage while isDownAnnim is set; otherwise the hit only sets family_die.
  if (other.compare_tag(Constants::MORLUN_TAG_PLAYER)) {
    if (enemyAttack) health->getHitWithDamage(hitDamage, 1, 1);
  } else if (isDownAnnim) {
    health->getHitWithDamage(hitDamage, 1, 1);
  } else if (other.compare_tag(Constants::MORLUN_TAG_FAMILY)) {
    Constants::family_die = true;
  }
}

void WeaponCollisionCheck::on_trigger_enter(engine::Collider& other) {
  auto& obj = other.game_object();
  auto* health = obj.get<HealthController>();
  if (!health) return;
  if (obj.compare_tag(Constants::MORLUN_TAG_ENEMY)) {
    // A blow from hiding always finishes the guard.
    health->getHitWithDamage(Constants::sneakMode == 1 ? 100.0f : hitDamage, 1, 1);
  } else if (obj.compare_tag(Constants::MORLUN_TAG_CIVILIAN)) {
    health->getHitWithDamageCivilians(0, 1, 1);  // a flinch, no harm
  }
}
