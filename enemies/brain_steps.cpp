/*
 * Holds small steps of a guard's brain that get what they need as arguments and keep no state
 * between calls. Missing agents, cones, targets and HUDs are accepted and lead to null, no action
 * or a health of 0.
 */
#include "enemies/brain_steps.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script_old.h"

engine::NavMeshAgent* usableAgent(const engine::Ref<engine::NavMeshAgent>& agent) {
  engine::NavMeshAgent* a = agent.get();
  return a && a->is_active_and_enabled() ? a : nullptr;
}

void turnTowardSlowly(engine::Transform& self, engine::Vec3 target, float deltaTime) {
  const engine::Vec3 look = target - self.position();
  if (look.sqr_length() < 1e-8f) return;
  // At a frame time of 0.02 s the factor is 0.04, so one call covers 4 percent of the remaining
  // turn.
  self.set_rotation(
      engine::slerp(self.rotation(), engine::Quat::look_rotation(look), 2 * deltaTime));
}

void scaleSightCone(engine::GameObject* cone, float distance, float minDistance, float maxDistance,
                    float minScale, float maxScale) {
  if (!cone) return;
  const float span = maxDistance - minDistance;
  // An empty span would divide by zero, so it counts as 0. With limits 0 and 14.5, a distance of
  // 7.25 gives 0.5.
  const float t = span != 0 ? engine::mathf::clamp01((distance - minDistance) / span) : 0;
  cone->transform().set_local_scale({1, engine::mathf::lerp(minScale, maxScale, t), 1});
}

void catchTheHero(engine::World& world, engine::GameObject* target) {
  HudScript_old* hud = nullptr;
  if (auto* hudObject = world.find_with_tag(Constants::T_HUD))
    hud = hudObject->get<HudScript_old>();
  if (!hud) hud = world.find_object_of_type<HudScript_old>();
  if (!hud) return;
  float heroHealth = 0;
  if (target)
    if (auto* health = target->get<HealthController>()) heroHealth = health->health;
  hud->onPlayerHit(0, heroHealth);
}
