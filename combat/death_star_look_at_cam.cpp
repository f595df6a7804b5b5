/*
 * Finds the tagged camera once, then turns towards it from an endless routine that runs after each
 * frame's updates.
 */
#include "combat/death_star_look_at_cam.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void DeathStarLookAtCam::start() {
  cam = world().find_with_tag("MainCamera");
  start_routine(faceCamera());
}

engine::Routine DeathStarLookAtCam::faceCamera() {
  for (;;) {
    co_await engine::end_of_frame();
    if (cam) transform().look_at(cam->transform().position());
  }
}
