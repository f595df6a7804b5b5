/*
 * While the shared flag is set, each frame steers the agent to the spot found at start and checks
 * the path left; arrival enables the collider, clears the flag and idles the animator.
 */
#include "level_content/move_customer_out_from_store.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void MoveCustomerOutFromStore::start() {
  isAllowToGetOut = false;
  target = world().find("customerPos");
}

void MoveCustomerOutFromStore::update() {
  if (isAllowToGetOut) GetOutFromStore();
}

void MoveCustomerOutFromStore::GetOutFromStore() {
  engine::Animator* anim = animator.get();
  if (anim) anim->set_trigger("walkWithTrolley");
  engine::NavMeshAgent* a = agent.get();
  engine::GameObject* to = target.get();
  if (!a || !to) return;
  a->set_destination(to->transform().position());
  const float left = a->remaining_distance();
  // A reading of 0 is not taken as arrival: 0.4 ends the walk, 0 or 1 waits for another frame.
  if (left <= 0 || left >= kArrived) return;
  if (engine::GameObject* o = targetCollider.get())
    if (auto* c = o->get<engine::Collider>()) c->set_enabled(true);
  isAllowToGetOut = false;
  if (anim) anim->set_trigger("idle");
}
