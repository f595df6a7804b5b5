/*
 * Resets the world rotation to identity each frame, overriding any inherited turn.
 */
#include "level_content/point_to_camera.h"

#include "engine/scene/game_object.h"

void pointToCamera::update() {
  transform().set_rotation(engine::Quat::identity());
}
