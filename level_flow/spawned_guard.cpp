/*
 * Finds a guard's melee hit box and writes the survival settings into the guard's own components.
 * Each component is looked up separately and skipped when absent, so a template without one still
 * gets the rest.
 */
#include "level_flow/spawned_guard.h"

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "core/level_position_data.h"
#include "enemies/ai_controller.h"
#include "enemies/kill_bonus_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "player/attack_animation_event_reciever.h"

WeaponCollisionCheck* guardWeapon(engine::GameObject& guard) {
  if (auto* fighter = guard.get_in_children<AttackAnimationEventReciever>(true))
    if (WeaponCollisionCheck* w = fighter->weapon.get()) return w;
  return guard.get_in_children<WeaponCollisionCheck>(true);
}

void armSurvivalGuard(engine::World& world, engine::GameObject& guard, const LevelPositionData& d,
                      int sent, const std::string& targetTag, float runThreshold) {
  // The hit cycles instead of growing without end: sent 0 gives 1, sent 4 gives 5, and sent 5
  // starts again at 1.
  if (WeaponCollisionCheck* w = guardWeapon(guard)) w->hitDamage = static_cast<float>(sent % 5 + 1);
  if (auto* h = guard.get<HealthController>()) {
    h->health = d.health;
    h->dropType = d.dropType;
    h->dropValue = d.dropValue;
  }
  if (auto* brain = guard.get<AIController>()) {
    // With no tag given, the brain keeps the target its template was set up with.
    if (!targetTag.empty()) brain->PrimaryTarget_Tag = targetTag;
    brain->runThreshold = runThreshold;
    // A survival guard is awake at once; the template keeps its brain off for
    // the mission start, so the component is switched on too.
    brain->isEnabled = true;
    brain->set_enabled(true);
  }
  if (d.type == LevelPositionData::PositionType::STANDINGANGRY)
    if (auto* anim = guard.get_in_children<engine::Animator>(true)) anim->set_bool("IsAngry", true);
  // The hub is looked up by tag for each guard; with no hub in the scene the guard is armed but
  // not handed over for counting.
  if (engine::GameObject* hub = world.find_with_tag(Constants::Kill_BONUS_MANAGER))
    if (auto* kills = hub->get<KillBonusManager>()) kills->SurvialOnDeath(&guard);
}
