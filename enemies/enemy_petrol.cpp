/*
 * Runs a patrol as two cooperating routines: patrolLoop looks once a second for arrival, and turn
 * makes the pause and then picks the next leg through GotoNextPoint. They share flag, which turn
 * lowers for its whole length so that one arrival starts one turn. The agent is fetched only when
 * startPetrolling runs, two seconds after start, and until then the loop just ticks.
 * CollideToPlayer is kept apart from the walking and is written by the sight and trigger callbacks
 * and by RemainInSight.
 */
#include "enemies/enemy_petrol.h"

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/beat.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"

void EnemyPetrol::register_methods(engine::MethodTable<EnemyPetrol>& m) {
  m.add("startPetrolling", &EnemyPetrol::startPetrolling);
  m.add("GotoNextPoint", &EnemyPetrol::GotoNextPoint);
  m.add("special_Case", &EnemyPetrol::special_Case);
  m.add("RemainInSight", &EnemyPetrol::RemainInSight);
}

void EnemyPetrol::special_Case() {
  // The flag is static, so the first guard to clear a hint settles it for all of them. It is
  // raised only after a match, so calls made before that may try again.
  if (is_reached_at_destination) return;
  engine::GameObject* holder = world().find_with_tag("HintSerializer");
  auto* hints = holder ? holder->get<HintsSerialActivation>() : nullptr;
  HintDesc* hint = hints ? hints->current() : nullptr;
  if (!hint || hint->enemiesNeedtokilled != 100) return;
  is_reached_at_destination = true;
  hint->enemiesNeedtokilled = 0;
}

engine::Routine EnemyPetrol::RemainInSight() {
  for (;;) {
    CollideToPlayer = true;
    co_await engine::end_of_frame();
  }
}

void EnemyPetrol::start() {
  AiController = game_object().get<AIController>();
  invoke("startPetrolling", 2);
  EscortingEnemies = points.size() == 1;
  start_routine(patrolLoop());
}

void EnemyPetrol::startPetrolling() {
  agent = game_object().get<engine::NavMeshAgent>();
  if (!agent) return;
  agent->set_enabled(true);
  GotoNextPoint();
}

void EnemyPetrol::GotoNextPoint() {
  if (points.empty() || shouldStop) return;
  const int n = static_cast<int>(points.size());
  // A scene may set an index past the end: 7 with four points becomes 3.
  destPoint = engine::mathf::clamp(destPoint, 0, n - 1);
  if (agent && points[destPoint]) agent->set_destination(points[destPoint]->transform().position());
  // destPoint moves on as soon as the agent is sent, so it names the following leg, not the one
  // being walked.
  destPoint = nextBeatPoint(destPoint, n, is_civilian, world().random());
}

engine::Routine EnemyPetrol::patrolLoop() {
  for (;;) {
    AIController* brain = AiController.get();
    // Returning ends the routine, and clearing the alert later does not resume the patrol.
    if ((brain && brain->isAlert) || superMoveStop) {
      co_await engine::next_frame();
      co_return;
    }
    if (!points.empty() && flag && agent) {
      engine::Animator* anim = brain ? brain->Anim.get() : nullptr;
      if (!anim) anim = game_object().get<engine::Animator>();
      if (agent->is_active_and_enabled() && agent->remaining_distance() < 1) {
        if (anim) anim->set_float("Translate", 0);
        start_routine(turn());
      } else if (anim) {
        anim->set_float("Translate", movementSpeed);
      }
    }
    co_await engine::wait_seconds(1);
  }
}

engine::Routine EnemyPetrol::turn() {
  flag = false;
  if (EscortingEnemies) co_await engine::next_frame();
  // With the default stay of 2 s the turn lasts at least 2.1 s, longer than the loop's one-second
  // tick, so without flag the same arrival would start further turns.
  co_await engine::wait_seconds(turningStay);
  GotoNextPoint();
  co_await engine::wait_seconds(0.1);
  flag = true;
}

void EnemyPetrol::OnSightEnter(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER) && !is_civilian)
    CollideToPlayer = true;
}

void EnemyPetrol::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER) && is_civilian)
    CollideToPlayer = false;
}
