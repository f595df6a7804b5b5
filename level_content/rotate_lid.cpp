/*
 * Turns the hero's entry and exit into tweens of the pivot, both lasting `time_` at an even pace.
 */
#include "level_content/rotate_lid.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/hazard_hit.h"

void rotate_lid::turnTo(float yaw) {
  // The target is a fixed yaw, not an amount added, so repeated visits do not build up an angle.
  if (engine::GameObject* p = pivot.get())
    engine::ITween::rotate_to(*p, {{"y", yaw}, {"time", time_}, {"easetype", "linear"}});
}

void rotate_lid::on_trigger_enter(engine::Collider& other) {
  if (isHero(other.game_object())) turnTo(angle);
}

void rotate_lid::on_trigger_exit(engine::Collider& other) {
  if (isHero(other.game_object())) turnTo(0);
}
