/*
 * Turns the object towards its target; without a target the rotation stays.
 */
#include "player/camera_look_at.h"

#include "engine/scene/game_object.h"

void CameraLookAt::LookAt() {
  if (engine::GameObject* t = target.get()) transform().look_at(t->transform().position());
}

void CameraLookAt::update() {
  if (startLookAt) LookAt();
}
