/*
 * Sets a whole list of objects active or inactive when the hero enters; leaving the volume changes
 * nothing here.
 */
#include "level_content/floor_on_off.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void switch_objects(std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
  // Empty references are skipped, so a list may have gaps.
  for (auto& o : list)
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

void FloorOnOff::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER))
    switch_objects(objects_turnOnOff, turnOn);
}
