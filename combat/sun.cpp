/*
 * start records the offset and update reapplies it every frame, so the object follows the camera's
 * position but not its rotation.
 */
#include "combat/sun.h"

#include "engine/scene/game_object.h"

void Sun::start() {
  if (engine::GameObject* cam = relativeCamera.get())
    initialOffset = transform().position() - cam->transform().position();
}

void Sun::update() {
  if (engine::GameObject* cam = relativeCamera.get())
    transform().set_position(cam->transform().position() + initialOffset);
}
