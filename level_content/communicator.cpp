/*
 * Fixes a carried person to the hero's wrist. start() finds the hero and the wrist, so it has to
 * run before the two animation events that use them. The person is found by looking up the parents
 * for a nav mesh agent.
 */
#include "level_content/communicator.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/chest.h"

void Communicator::start() {
  Player = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  // The wrist is whichever object under the hero holds the Chest component.
  if (engine::GameObject* hero = Player.get())
    if (auto* chest = hero->get_in_children<Chest>(true)) Wrist = &chest->game_object();
}

void Communicator::PickMeUP() {
  engine::GameObject* hero = Player.get();
  if (!hero) return;
  if (auto* anim = hero->get_in_children<engine::Animator>(true)) anim->set_trigger("StandUp");
}

void Communicator::MakeMeChild() {
  auto* agent = game_object().get_in_parent<engine::NavMeshAgent>();
  if (!agent) return;
  Girl = &agent->game_object();
  engine::GameObject& girl = agent->game_object();
  // Agent and boxes go off before she is attached, since a running agent would keep placing her
  // itself and pull against the wrist.
  agent->set_enabled(false);
  for (auto* box : girl.get_all<engine::BoxCollider>()) box->set_enabled(false);
  engine::GameObject* wrist = Wrist.get();
  if (!wrist) return;
  // Parented before the pose is set, because the pose is local to the wrist.
  girl.transform().set_parent(&wrist->transform());
  // A pose the scene left short keeps what it lacks as she was.
  if (!PosRotSiz.empty()) girl.transform().set_local_position(PosRotSiz[0]);
  if (PosRotSiz.size() > 1) girl.transform().set_local_euler_angles(PosRotSiz[1]);
}

engine::Routine Communicator::TimerToStop() {
  co_await engine::wait_seconds(TimeToLift);
  true_false = false;
}
