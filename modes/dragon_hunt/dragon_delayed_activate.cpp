/*
 * Switches this object's children on at intervals from a coroutine, while the CanAttack trigger
 * goes to the front animator at start or, through RandomSelect, to one drawn at random.
 */
#include "modes/dragon_hunt/dragon_delayed_activate.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void DragonDelayedActivate::register_methods(engine::MethodTable<DragonDelayedActivate>& m) {
  m.add("RandomSelect", &DragonDelayedActivate::RandomSelect);
}

void DragonDelayedActivate::start() {
  // Without models there is no one to give the turn to.
  if (!animModels.empty())
    if (engine::Animator* first = animModels.front().get()) first->set_trigger("CanAttack");
  start_routine(activateChildren());
}

engine::Routine DragonDelayedActivate::activateChildren() {
  // Held by handle: a child may be destroyed while the others wait.
  std::vector<engine::Ref<engine::GameObject>> children;
  // The list is complete before the first child is switched on, so children added during the waits
  // are not included.
  for (engine::Transform* child : transform().children())
    children.emplace_back(&child->game_object());
  for (const auto& ref : children) {
    if (engine::GameObject* child = ref.get()) child->set_active(true);
    co_await engine::wait_seconds(delayInterval);
  }
}

void DragonDelayedActivate::RandomSelect() {
  Size = static_cast<int>(animModels.size());
  if (Size == 0) return;
  // The draw is used directly as an index, so with Size 3 it has to be 0, 1 or 2.
  RandomSelectNumber = world().random().range(0, Size);
  if (engine::Animator* a = animModels[static_cast<std::size_t>(RandomSelectNumber)].get())
    a->set_trigger("CanAttack");
}
