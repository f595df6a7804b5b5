/*
 * Drives the villain by calls from outside: PlayAnimation sets his pose, MoveToFinalPosition sends
 * him off, and enableFireEffect toggles the particles. After a move begins, isCheck makes update
 * watch the agent until arrival, when he goes to the sneaking idle and turns to the princess.
 */
#include "level_content/evil_cinematics_actions.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "level_content/princess_cinematics.h"

namespace {
constexpr float kArrived = 0.01f;
}

// The animator numbers differ from the enum's own values: SNEAK_IDLE is 1 but gives 2, and WALK is
// 2 but gives 1. Casting the enum directly would swap the two.
int EvilCinematicsActions::stateOf(Animtypes type) {
  switch (type) {
    case Animtypes::SNEAK_IDLE:
      return 2;
    case Animtypes::WALK:
      return 1;
    case Animtypes::ACTION:
      return 3;
    default:
      return 0;
  }
}

void EvilCinematicsActions::start() {
  level_ending::show(particles, false);
  agent = game_object().get<engine::NavMeshAgent>();
  PlayAnimation(currentType);
  // Defaults to where he stands, so a move without a finalPos keeps him there.
  destPos = transform().position();
  princess = world().find_object_of_type<PrincessCinematics>();
}

void EvilCinematicsActions::update() {
  if (!isCheck) return;
  engine::NavMeshAgent* a = agent.get();
  if (!a) return;
  if (a->remaining_distance() < kArrived) {
    PlayAnimation(Animtypes::SNEAK_IDLE);
    if (PrincessCinematics* p = princess.get()) transform().look_at(p->transform().position());
    // Ends the watch, so the pose and the turn are applied once per move.
    isCheck = false;
    IsSneakIdelState = true;
  } else {
    a->set_destination(destPos);
  }
}

void EvilCinematicsActions::PlayAnimation(Animtypes type) {
  currentType = type;
  if (engine::Animator* a = Anim.get()) a->set_integer("state", stateOf(type));
}

// Sets no walking pose; that takes a separate PlayAnimation call.
void EvilCinematicsActions::MoveToFinalPosition() {
  if (engine::GameObject* f = finalPos.get()) destPos = f->transform().local_position();
  isCheck = true;
  if (engine::NavMeshAgent* a = agent.get()) a->set_destination(destPos);
}

void EvilCinematicsActions::enableFireEffect(bool on) {
  level_ending::show(particles, on);
}
