/*
 * Runs a walking loop between update and the turn routine. start delays startPetrolling by a
 * second; that call finds the agent and gives the first destination. update then watches the
 * remaining path and launches turn on arrival, and turn waits, sends the agent on and re-enables
 * the arrival checks through flag.
 */
#include "enemies/civilian_petrol.h"

#include "enemies/beat.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {
// A stop is called within this much path of the point.
constexpr float kArrival = 1.5f;
}  // namespace

void CivilianPetrol::register_methods(engine::MethodTable<CivilianPetrol>& m) {
  m.add("startPetrolling", &CivilianPetrol::startPetrolling);
  m.add("GotoNextPoint", &CivilianPetrol::GotoNextPoint);
}

void CivilianPetrol::start() {
  Anim = game_object().get_in_children<engine::Animator>(true);
  invoke("startPetrolling", 1);
  EscortingEnemies = points.size() == 1;
}

void CivilianPetrol::startPetrolling() {
  agent = game_object().get<engine::NavMeshAgent>();
  if (!agent) return;
  agent->set_enabled(true);
  GotoNextPoint();
}

void CivilianPetrol::GotoNextPoint() {
  if (points.empty()) return;
  const int n = static_cast<int>(points.size());
  // Keeps an index set from outside within the list before it is used: with 3 points, 7 becomes 2.
  destPoint = engine::mathf::clamp(destPoint, 0, n - 1);
  if (agent && points[destPoint]) agent->set_destination(points[destPoint]->transform().position());
  // From here destPoint names the stop after the one being walked to.
  destPoint = nextBeatPoint(destPoint, n, isRandomMovement, world().random());
}

void CivilianPetrol::update() {
  if (points.empty() || !flag || !agent) return;
  engine::NavMeshAgent* nav = agent.get();
  if (nav->is_active_and_enabled() && nav->remaining_distance() < kArrival) {
    if (Anim) Anim->set_float("Translate", 0);
    start_routine(turn());
  } else if (Anim) {
    Anim->set_float("Translate", movementSpeed);
  }
}

engine::Routine CivilianPetrol::turn() {
  // Stays false for the whole stop; otherwise update would launch another turn on each frame spent
  // near the point.
  flag = false;
  // With one point the stop would be called again at once; one more frame
  // lets the agent take its path first.
  if (EscortingEnemies) co_await engine::next_frame();
  co_await engine::wait_seconds(turningStay);
  GotoNextPoint();
  // update leaves "Translate" alone while flag is false, so half pace, 0.25 for a movementSpeed of
  // 0.5, holds through the next second.
  if (Anim) Anim->set_float("Translate", movementSpeed * 0.5f);
  co_await engine::wait_seconds(1);
  flag = true;
}
