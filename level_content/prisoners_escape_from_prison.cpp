#include "level_content/prisoners_escape_from_prison.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"

namespace {

void sendTo(const engine::Ref<engine::NavMeshAgent>& agent,
            const engine::Ref<engine::GameObject>& spot) {
  engine::NavMeshAgent* a = agent.get();
  engine::GameObject* s = spot.get();
  if (a && s) a->set_destination(s->transform().position());
}

}  // namespace

// Both are run by the cinematic's object, so the references are read after
// each wait rather than kept from before it.
engine::Routine PrisonersEscapeFromPrison::Escape() {
  engine::Ref<PrisonersEscapeFromPrison> self = this;
  co_await engine::wait_seconds(1);
  if (!self) co_return;
  if (engine::Animator* a = anim.get()) a->set_trigger("Run");
  sendTo(agent, target);
}

engine::Routine PrisonersEscapeFromPrison::MoveTowardMainTarget() {
  engine::Ref<PrisonersEscapeFromPrison> self = this;
  co_await engine::wait_seconds(0.5f);
  if (!self) co_return;
  sendTo(agent, mainTarget);
}
