/*
 * Applies a fixed step per update, unscaled by time: 60 updates make 30 degrees.
 */
#include "player/rotate_dummy_cam.h"

#include "engine/scene/game_object.h"

void RotateDummyCam::update() {
  if (engine::GameObject* c = cam.get()) c->transform().rotate({0, 0.5f, 0});
}
