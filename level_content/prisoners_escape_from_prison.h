// A prisoner of level 11's cell block: when his door opens he runs out to
// the spot before his cell, and when the camera pulls back he makes for the
// block's gathering point. The cell block's cinematic runs both routines.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class PrisonersEscapeFromPrison : public engine::Behaviour<PrisonersEscapeFromPrison> {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> target, mainTarget;

  engine::Routine Escape();
  engine::Routine MoveTowardMainTarget();

  static void register_methods(engine::MethodTable<PrisonersEscapeFromPrison>& m) {
    m.add("Escape", &PrisonersEscapeFromPrison::Escape);
    m.add("MoveTowardMainTarget", &PrisonersEscapeFromPrison::MoveTowardMainTarget);
  }
};
