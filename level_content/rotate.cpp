/*
 * Scales `speed` by the physics step: 100 at a 0.02 s step gives 2 degrees.
 */
#include "level_content/rotate.h"

#include "engine/scene/world.h"

void Rotate::fixed_update() {
  spin_local(transform(), Direction, speed * world().time().fixed_delta_time());
}
