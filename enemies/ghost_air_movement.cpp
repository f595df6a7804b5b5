/*
 * Moves a ghost up and down by changing its agent's base offset a small step per frame. bob holds
 * the whole cycle and calls holdIfAlert before each step, which overrides the height once the
 * brain is alert.
 */
#include "enemies/ghost_air_movement.h"

#include "enemies/ai_controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void GhostAirMovement::start() {
  ghostAgent = game_object().get<engine::NavMeshAgent>();
  aiController = game_object().get<AIController>();
  start_routine(bob());
}

bool GhostAirMovement::holdIfAlert() {
  AIController* brain = aiController.get();
  if (!brain || !brain->isAlert) return false;
  if (ghostAgent) ghostAgent->base_offset = kAlertHeight;
  allowToMove = false;
  return true;
}

engine::Routine GhostAirMovement::bob() {
  auto& random = world().random();
  co_await engine::wait_seconds(random.range(0.5f, 2.5f));
  while (allowToMove && ghostAgent) {
    while (ghostAgent && ghostAgent->base_offset < upperLimit) {
      if (holdIfAlert()) co_await engine::next_frame();
      if (ghostAgent) ghostAgent->base_offset += kStep;
      co_await engine::end_of_frame();
    }
    co_await engine::wait_seconds(random.range(1.5f, 2.5f));
    while (ghostAgent && ghostAgent->base_offset > lowerLimit) {
      // While the alert lasts, every pass sets 2.5 and then takes 0.02 off, leaving 2.48. That
      // stays above the default lower limit, so this loop keeps holding the ghost up.
      if (holdIfAlert()) co_await engine::next_frame();
      if (ghostAgent) ghostAgent->base_offset -= kStep;
      co_await engine::end_of_frame();
    }
    co_await engine::wait_seconds(random.range(1.5f, 2.5f));
  }
}
