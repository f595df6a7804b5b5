/*
 * Animates the craft's depth by stepping the agent's base offset 0.01 a frame, so the time taken
 * depends on the frame rate. Each routine tests the agent again after a wait and ends without
 * calling done if it has gone.
 */
#include "modes/tank/sam_surface_handler.h"

#include "engine/navigation/nav_mesh_agent.h"

void SAMSurfaceHandler::bringToSurface(std::function<void()> done) {
  start_routine(animateBringToSurface(std::move(done)));
}

void SAMSurfaceHandler::hideUnderWater(std::function<void()> done) {
  start_routine(animatehideUnderWater(std::move(done)));
}

engine::Routine SAMSurfaceHandler::animateBringToSurface(std::function<void()> done) {
  if (!navMeshAgent) co_return;
  // Rising from -2.5 to 2 takes about 450 frames, or 7.5 seconds at 60 a second; at 2 or above,
  // done is called at once.
  while (navMeshAgent->base_offset < 2) {
    navMeshAgent->base_offset += 0.01f;
    co_await engine::end_of_frame();
    if (!navMeshAgent) co_return;  // the craft went: no call back
  }
  if (done) done();
}

engine::Routine SAMSurfaceHandler::animatehideUnderWater(std::function<void()> done) {
  co_await engine::wait_seconds(25);
  if (!navMeshAgent) co_return;
  while (navMeshAgent->base_offset > -2.5f) {
    navMeshAgent->base_offset -= 0.01f;
    co_await engine::end_of_frame();
    if (!navMeshAgent) co_return;
  }
  if (done) done();
}
