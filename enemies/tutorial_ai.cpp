/*
 * Drives a guard through sight, chase and attack. The ray methods raise isNeedToChase; from then
 * on update runs chaseStep every frame, which steers the guard and chooses between dodging,
 * attacking and catching the hero. attackLoop runs beside it as a routine of its own and strikes
 * while chaseStep has left isAttacking set. isAlert is the shared memory: once it is up, distance
 * no longer calls off the chase. Nothing is decided until timer has passed ActivateAfter.
 */
#include "enemies/tutorial_ai.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/brain_steps.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_gun_fire.h"
#include "enemies/enemy_petrol.h"
#include "enemies/enemy_shooting.h"
#include "enemies/level_state.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void tutorialAI::register_methods(engine::MethodTable<tutorialAI>& m) {
  m.add("OnAttackStart", &tutorialAI::OnAttackStart);
  m.add("OnAttackEnd", &tutorialAI::OnAttackEnd);
  m.add("UpdateAttackStateMachine", &tutorialAI::UpdateAttackStateMachine);
  m.add("animFireEvent", &tutorialAI::animFireEvent);
  m.add("PlayerIsNear", &tutorialAI::PlayerIsNear);
  m.add("AttractEnemy", &tutorialAI::AttractEnemy);
  m.add("MovetoTVposition", &tutorialAI::MovetoTVposition);
  m.add("casual_mode_off", &tutorialAI::casual_mode_off);
  m.add("stopRandomAttack", &tutorialAI::stopRandomAttack);
  m.add("FindAndRaycastToPlayerSide", &tutorialAI::FindAndRaycastToPlayerSide);
  m.add("RayCastToAllSide", &tutorialAI::RayCastToAllSide);
  // chaseStep starts this routine by name, so the string must match the one it uses.
  m.add("InSight", &tutorialAI::InSight);
}

void tutorialAI::start() {
  start_routine(begin());
}

engine::Routine tutorialAI::begin() {
  auto& obj = game_object();
  if (!Anim) Anim = obj.get_in_children<engine::Animator>(true);
  // The gun parts are looked up for the stick type alone; the other types attack through animator
  // triggers.
  if (type == animationType::stick) {
    enemy_gun_fire = obj.get<EnemyGunFire>();
    enemy_shoot = obj.get_in_children<EnemyShooting>(true);
  }
  Target_Tag = PrimaryTarget_Tag;
  player = world().find_with_tag(Target_Tag);
  agent = obj.get<engine::NavMeshAgent>();
  defaultLocation = prevLocation = transform().position();
  // The agent stays off for one physics step and is enabled again before attackLoop starts.
  if (agent) agent->set_enabled(false);
  enemyPetrolController = obj.get<EnemyPetrol>();
  co_await engine::fixed_step();
  if (agent) agent->set_enabled(true);
  if (enemyPetrolController) enemyPetrolController->set_enabled(true);
  start_routine(attackLoop());
}

void tutorialAI::update() {
  // The frame that carries timer past the limit still returns; decisions begin with the one after
  // it.
  if (timer <= ActivateAfter) {
    timer += world().time().delta_time();
    return;
  }
  if (hudOverride || !isEnabled) return;
  // When the primary target is the hero, the player found in begin stays valid and no search is
  // needed.
  if (PrimaryTarget_Tag != Constants::MORLUN_TAG_PLAYER) chooseTarget();
  if (isNeedToChase) chaseStep();
  // One casual step per call of MovetoTVposition: the flag is cleared straight after, while
  // casual_mode stays on.
  if (casual_mode && casual_mode_initiated) {
    casualStep();
    casual_mode_initiated = false;
  }
}

void tutorialAI::fixed_update() {
  // Raises the alert and does not lower it when the contact ends.
  if (lineofsight && enemyPetrolController && enemyPetrolController->CollideToPlayer)
    isAlert = true;
}

void tutorialAI::chooseTarget() {
  engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  engine::GameObject* primary = world().find_with_tag(PrimaryTarget_Tag);
  const engine::Vec3 here = transform().position();
  // A missing target counts as 1e7 away, so the one that exists wins. Equal distances go to the
  // primary target; with both missing, player becomes null and chaseStep returns early.
  const float d1 = hero ? engine::distance(here, hero->transform().position()) : 1e7f;
  const float d2 = primary ? engine::distance(here, primary->transform().position()) : 1e7f;
  if (primary && d2 <= d1) {
    player = primary;
    Target_Tag = PrimaryTarget_Tag;
  } else {
    player = hero;
    Target_Tag = Constants::MORLUN_TAG_PLAYER;
  }
}

void tutorialAI::chaseStep() {
  engine::GameObject* target = player.get();
  if (!target) return;  // neither the hero nor the primary target is there
  const engine::Vec3 here = transform().position();
  DistanceFromPlayer = engine::distance(here, target->transform().position());
  // The ground covered since the last step feeds the walk blend during an attack, so a guard that
  // stands still gets 0.
  const float moved = engine::distance(prevLocation, here);
  prevLocation = here;

  engine::Animator* anim = Anim.get();
  engine::NavMeshAgent* nav = agent.get();
  // Beyond the threshold the guard walks at shambleSpeed, within it it creeps at 0.5.
  if (DistanceFromPlayer > SneakThreshHold) {
    if (anim) anim->set_bool("SneakMode", false);
    if (nav) {
      nav->acceleration = 8;
      nav->speed = shambleSpeed;
    }
  } else {
    if (anim) anim->set_bool("SneakMode", true);
    if (nav) nav->speed = 0.5f;
  }

  const bool hasPoints = enemyPetrolController && !enemyPetrolController->points.empty();
  // Sends an unalerted guard home when the target is far. A guard with patrol points is left
  // alone, as its patrol decides where it goes.
  if (DistanceFromPlayer > runThreshold && !isAlert && !hasPoints) {
    stopAttack();
    if (auto* a = usableAgent(agent)) a->set_destination(defaultLocation);
    if (anim) anim->set_float("Translate", 0);
  }
  if (DistanceFromPlayer <= runThreshold || isAlert) {
    // From here on the guard follows at any distance, because the alert also blocks the way home
    // above.
    isAlert = true;
    if (auto* a = usableAgent(agent)) {
      world().log().error("player pos = " + Target_Tag);
      a->set_destination(target->transform().position());
      // Replaces the acceleration of 8 set above with a new random value at each step.
      a->acceleration = world().random().range(1.0f, 5.0f);
      if (anim) anim->set_bool("IsAngry", false);
    }
    turnToward(target->transform().position());
    // Steering runs every frame, the choice of action every fifth one. casualStep advances the
    // same counter.
    if (interval % 5 == 0) {
      auto* dodge = game_object().get<EnemyController>();
      if (DistanceFromPlayer <= AttackThreshold) {
        if (dodge) dodge->isInsideDodgeArea = true;
        // The draw is 0 to 9, so a smart guard under attack picks the dodge 4 times in 10. If its
        // last dodge is still running, it does nothing new and isAttacking keeps its value.
        if (Constants::isAttackStart && SmartEnemy && world().random().range(0, 10) >= 6) {
          if (isDadge) {
            isDadge = false;
            start_routine(PlayDodge());
          }
        } else {
          isAttacking = true;
          if (anim) anim->set_float("Translate", moved);
        }
      } else if (OnPlayerDetectedLevelFail) {
        // This branch leaves isAttacking as it was; the pending flag holds back further starts
        // while one catch waits.
        if (!catchPending_) start_routine("InSight");
      } else {
        if (dodge) dodge->isInsideDodgeArea = false;
        stopAttack();
        isAttacking = false;
        if (anim) anim->set_float("Translate", 1);
      }
    }
  }
  ++interval;
}

// isDadge means ready to dodge: chaseStep clears it before starting this routine, and it returns
// after one second.
engine::Routine tutorialAI::PlayDodge() {
  if (Anim) Anim->set_trigger("Dodge");
  co_await engine::wait_seconds(1);
  isDadge = true;
}

engine::Routine tutorialAI::InSight() {
  // Every fifth chase frame out of reach would start another one, each
  // ending the level; one waits at a time, and none lands once it is over.
  catchPending_ = true;
  co_await engine::wait_seconds(1);
  catchPending_ = false;
  // Checked after the wait, because the guard may have died or the level ended within that second.
  // The distance is not checked again, so stepping back does not cancel the catch.
  if (isDead || !levelStillRunning(world())) co_return;
  catchTheHero(world(), world().find_with_tag(Constants::MORLUN_TAG_PLAYER));
}

// Never ends by itself. It keeps polling at random gaps of 0 to 3 s, so an attack starts up to 3 s
// after isAttacking is set.
engine::Routine tutorialAI::attackLoop() {
  for (;;) {
    attackPass();
    co_await engine::wait_seconds(world().random().range(0.0f, 3.0f));
  }
}

void tutorialAI::attackPass() {
  if (isAttacking && !isDead) {
    engine::Animator* anim = Anim.get();
    switch (type) {
      case animationType::punch:
        if (anim) anim->set_trigger("TriggerAttack1");
        break;
      case animationType::stick:
        // The gun is called directly here, while the other types only set a trigger.
        if (EnemyGunFire* gun = enemy_gun_fire.get()) gun->OnGunFired(bullet_damage);
        break;
      case animationType::taser:
        if (anim) anim->set_trigger("TriggerAttack");
        break;
      case animationType::random: {
        static const char* const kTriggers[] = {"TriggerAttack", "TriggerAttack1",
                                                "TriggerAttack2"};
        // The upper bound is excluded, so the pick is 0, 1 or 2 and fits the three names.
        const int pick = world().random().range(0, 3);
        if (anim) anim->set_trigger(kTriggers[pick]);
        break;
      }
    }
    // Gives 0 or 1 as the variant for the animator.
    attackID = world().random().range(0, 2);
    if (anim) {
      anim->set_bool("Attacking", true);
      anim->set_float("AttackID", static_cast<float>(attackID));
    }
  }
  // The field goes back to 0 after every pass; the animator keeps the value it was handed.
  attackID = 0;
}

// Lowers the animator's flag but not isAttacking, so a caller that wants attackLoop to stop
// striking must clear that too.
void tutorialAI::stopAttack() {
  attackID = 0;
  if (Anim) Anim->set_bool("Attacking", false);
}

// Fires through enemy_shoot, a different component from the one attackPass uses; without it the
// event does nothing.
void tutorialAI::animFireEvent() {
  if (EnemyShooting* gun = enemy_shoot.get()) gun->Shoot(bullet_damage);
}

void tutorialAI::PlayerIsNear() {
  if (auto* a = usableAgent(agent); a && player) a->set_destination(player->transform().position());
}

void tutorialAI::MovetoTVposition() {
  casual_mode = true;
  casual_mode_initiated = true;
}

void tutorialAI::casualStep() {
  if (Anim) Anim->set_bool("SneakMode", true);
  if (agent) agent->speed = 1;
  // Without a television the guard still takes on the sneaking pose and the slow speed, but gets
  // no destination.
  if (!TVposition) return;
  const engine::Vec3 tv = TVposition->transform().position();
  if (auto* a = usableAgent(agent)) a->set_destination(tv);
  turnToward(tv);
  const engine::Vec3 here = transform().position();
  // The blend is refreshed when the counter is a multiple of ten, from the distance moved since
  // prevLocation was last stored, here or in a chase.
  if (interval % 10 == 0 && Anim)
    Anim->set_float("Translate", engine::distance(prevLocation, here));
  ++interval;
  prevLocation = here;
}

void tutorialAI::turnToward(engine::Vec3 at) {
  turnTowardSlowly(transform(), at, world().time().delta_time());
}

// Casts from the first ray position. The two results are written only when something is struck, so
// callers must test the return value first; hitHero is true when the struck object carries the
// hero's tag.
bool tutorialAI::castSight(engine::Vec3 direction, float& hitDistance, bool& hitHero) {
  if (RayCastPositions.empty() || !RayCastPositions[0]) return false;
  engine::RaycastHit hit;
  auto& physics = world().service<engine::PhysicsWorld>();
  if (!physics.raycast(RayCastPositions[0]->transform().position(), direction, RaycastSightDistance,
                       hit))
    return false;
  hitDistance = hit.distance;
  engine::GameObject* seen = hit.game_object();
  hitHero = seen && seen->compare_tag(Constants::MORLUN_TAG_PLAYER);
  return true;
}

void tutorialAI::FindAndRaycastToPlayerSide() {
  // Counts first, so the counter advances even when a later test fails. Calls 0, 2, 4 and so on
  // cast a ray, which halves the cost.
  if (rayCastInterval++ % 2 != 0 || !player || RayCastPositions.empty() || !RayCastPositions[0])
    return;
  const engine::Vec3 eye = RayCastPositions[0]->transform().position();
  float d = 0;
  bool hero = false;
  // Aims one unit above the target's origin: with the eye at height 1.5 and the target at 0, the
  // direction drops by 0.5.
  if (!castSight(player->transform().position() + engine::Vec3::up() - eye, d, hero)) return;
  UpdateScale(d);
  // The ray may be aimed at the primary target, but only striking the hero raises the alarm. Any
  // hit resizes the cone.
  if (hero) {
    isAlert = true;
    isNeedToChase = true;
  }
}

// Casts straight ahead, and the result only sizes the cone. The chase starts from nearness alone,
// in any direction and through walls, and the distance is measured on every call even when no ray
// is cast.
void tutorialAI::RayCastToAllSide() {
  if (player)
    DistanceFromPlayer = engine::distance(transform().position(), player->transform().position());
  if (rayCastInterval2++ % 2 == 0) {
    float d = 0;
    bool hero = false;
    if (castSight(transform().forward(), d, hero)) {
      world().log().error("distance ======= " + std::to_string(d));
      UpdateScale(d);
    }
  }
  // With no player this compares the last distance stored.
  if (DistanceFromPlayer <= runThreshold) isNeedToChase = true;
}

void tutorialAI::UpdateScale(float distance) {
  scaleSightCone(lineofsight.get(), distance, minimumDistance, maximumDistance,
                 minimumDistanceScale, maximumDistanceScale);
}
