/*
 * Scales the turn by the frame's length, so its pace holds at any frame rate.
 */
#include "level_content/revolving_hurdle_rotation.h"

#include "engine/scene/world.h"

void revolving_hurdle_rotation::update() {
  transform().rotate(engine::Vec3{0, 0, world().time().delta_time() * 50});
}
