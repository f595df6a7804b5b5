/*
 * Turns a finished guard template into a gunman by overwriting settings and adding a gun, so
 * build_guard_template has to run first and leave its kind record and brain on the root. The melee
 * weapon box stays on him.
 */
#include "content/templates/firing_guard.h"

#include "combat/fire_controller.h"
#include "content/templates/guard.h"
#include "content/templates/weapons.h"
#include "enemies/ai_controller.h"
#include "enemies/enemies_type.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

engine::GameObject* build_firing_guard_template(engine::World& world) {
  engine::GameObject* guard = build_guard_template(world);
  guard->set_name("Gunner");
  auto* kind = guard->get<EnemiesType>();
  kind->is_firing = true;
  kind->AttackThreshHold = FiringGuardTuning::attackReach;
  // The stopping distance lives in both the kind record and the agent, so the two change together.
  // At 5 m he is 2 m inside his attack reach of 7.
  kind->NavAgentStoppingDistance = FiringGuardTuning::stoppingDistance;
  if (auto* agent = guard->get<engine::NavMeshAgent>())
    agent->stopping_distance = FiringGuardTuning::stoppingDistance;

  auto* brain = guard->get<AIController>();
  brain->type = AIController::animationType::fire;
  brain->is_firing_enemy = true;
  brain->bullet_damage = GunTuning::guardDamage;

  // Right hand, chest high, 0.65 m from his axis: clear of his own capsule.
  engine::GameObject* gun = world.create("Gun", &guard->transform());
  gun->transform().set_local_position({0.25f, 1.3f, 0.6f});
  brain->fireController = add_gun(world, *gun, GunTuning::guardBulletSpeed, GunTuning::guardDamage);
  return guard;
}

}  // namespace content
