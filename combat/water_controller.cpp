/*
 * Entering colliders are filtered by the enemy tag, then the hit goes to the splash, the health
 * and the animator in turn. Each is optional, so a guard lacking one still gets the others.
 */
#include "combat/water_controller.h"

#include "combat/health_controller.h"
#include "combat/water_chock.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void WaterController::on_trigger_enter(engine::Collider& other) {
  auto& guard = other.game_object();
  if (!guard.compare_tag(Constants::MORLUN_TAG_ENEMY)) return;
  if (auto* splash = guard.get<WaterChock>()) splash->PlayWaterSFX();
  if (auto* health = guard.get<HealthController>()) health->getHitWithDamage(damage, 1, 1);
  if (auto* animator = guard.get<engine::Animator>()) animator->set_trigger("hitWithWater");
}
