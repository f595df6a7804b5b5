/*
 * Each update picks one target from the shared progress flags, in the order computer room, first
 * way-point, then door or exit, and turns the arrow along the path from the agent to it. With no
 * agent or no target the arrow keeps the heading it had.
 */
#include "level_content/guiding_arrow.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "level_flow/arrow_heading.h"

void GuidingArrow::update() {
  engine::NavMeshAgent* from = agent.get();
  if (!from) return;
  if (auto* health = from->game_object().get<HealthController>())
    if (health->health <= 0) game_object().set_active(false);

  engine::GameObject* target = nullptr;
  if (!Constants::ComputerRoomReached) {
    target = ComputerRoom.get();
  } else if (!Constants::initalReached) {
    target = initalObj.get();
  } else {
    // Called by name, so the string must match the entry in register_methods. It is asked for on
    // each update of this stage; hiding an object already hidden changes nothing.
    invoke("hideKey", 0);
    target = Constants::DoorOpened ? targetObj.get() : LockedDoorPosition.get();
  }
  if (!target) return;
  face_along_path(world(), transform(), from->transform().position(),
                  target->transform().position());
}

void GuidingArrow::hideKey() {
  if (engine::GameObject* first = initalObj.get()) first->set_active(false);
}
