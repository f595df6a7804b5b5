/*
 * Multiplies the step in on the right, so the blades keep their own axis when the helicopter
 * tilts.
 */
#include "level_content/rotate_helicopter_wings.h"

#include "engine/scene/game_object.h"

void RotateHelicopterWings::update() {
  transform().set_local_rotation(transform().local_rotation() *
                                 engine::Quat::angle_axis(rotateSpeed, {0, 0, 1}));
}
