/*
 * Entry by the player's collider switches one list on before the other off, so an object in both
 * ends up off.
 */
#include "level_content/objects_off_on.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "level_content/floor_on_off.h"

void ObjectsOffOn::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  switch_objects(onSteps, true);
  switch_objects(offSteps, false);
}
