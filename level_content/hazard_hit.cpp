#include "level_content/hazard_hit.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/scene/game_object.h"

bool isHero(const engine::GameObject& who) {
  return who.compare_tag(Constants::MORLUN_TAG_PLAYER);
}

bool hurtHero(engine::GameObject& who, float damage) {
  if (!isHero(who)) return false;
  // The answer tells who was touched, not whether it hurt: a hero without a health component still
  // gives true.
  if (auto* health = who.get<HealthController>()) health->getHitWithDamage(damage, 0, 0);
  return true;
}
