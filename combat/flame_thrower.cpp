#include "combat/flame_thrower.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void FlameThrower::Fire(bool on) {
  if (Flame) Flame->emission.enabled = on;
}

void FlameThrower::burn(engine::GameObject& target) {
  if (!target.compare_tag(Constants::MORLUN_TAG_ENEMY)) return;
  auto* health = target.get<HealthController>();
  if (!health || health->health <= 0) return;
  float drain = world().time().delta_time();
  if (health->health - drain > 0) {
    health->health -= drain;  // silent: no hit reaction
    return;
  }
  // The last of the drain goes through the damage entry, once, so the death
  // steps run and the kill hub hears of it.
  health->getHitWithDamage(drain, 0, 1);
}

void FlameThrower::on_collision_enter(const engine::Collision& collision) {
  if (collision.collider) burn(collision.collider->game_object());
}

void FlameThrower::on_collision_stay(const engine::Collision& collision) {
  if (collision.collider) burn(collision.collider->game_object());
}
