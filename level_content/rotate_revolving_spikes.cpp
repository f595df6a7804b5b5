/*
 * Turns the spikes by frame time and passes each trigger entry on to hurtHero with `damage_cost`.
 */
#include "level_content/rotate_revolving_spikes.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level_content/hazard_hit.h"

void rotate_revolving_spikes::start() {
  if (is_anti_clock_wise) num = -1;
}

void rotate_revolving_spikes::update() {
  // At speed 2 this is 100 degrees a second, negative when `num` is -1.
  const float deg = world().time().delta_time() * speed * 50 * static_cast<float>(num);
  transform().rotate(engine::Vec3{0, deg, 0});
}

void rotate_revolving_spikes::on_trigger_enter(engine::Collider& other) {
  hurtHero(other.game_object(), damage_cost);
}
