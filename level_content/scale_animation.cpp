/*
 * Steps one scale value up or down by frame time and turns it round at the limits; `offset` holds
 * the sign of the direction.
 */
#include "level_content/scale_animation.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void ScaleAnimation::start() {
  sc = transform().local_scale().x;
}

void ScaleAnimation::update() {
  sc += offset * intensity * world().time().delta_time();
  if (sc > 1 + limit) {
    // Clamping keeps a long frame from overshooting: with `limit` 0.2, a value of 1.25 becomes 1.2
    // and then shrinks.
    sc = 1 + limit;
    offset = -1;
  } else if (sc < 1 - limit) {
    sc = 1 - limit;
    offset = 1;
  }
  transform().set_local_scale({sc, sc, 1});
}

void ScaleAnimation::on_disable() {
  transform().set_local_scale(engine::Vec3::one());
}
