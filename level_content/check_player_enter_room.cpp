/*
 * Wakes the groups of a room on the hero's first entry. The room switches itself off at start when
 * another level is selected.
 */
#include "level_content/check_player_enter_room.h"

#include "core/constants.h"
#include "enemies/vampire_coffin.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"

void CheckPlayerEnterRoom::start() {
  if (levelToCome != Constants::Selected_Level) game_object().set_active(false);
}

void CheckPlayerEnterRoom::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (levelToCome != Constants::Selected_Level) return;
  // Disabling the room's own collider makes the entry count once; otherwise walking back in would
  // wake the groups again.
  if (auto* own = game_object().get<engine::Collider>()) own->set_enabled(false);
  // Drawn once, so skeletons and zombies appear together when both are set.
  const float delay = world().random().range(0.2f, 0.9f);
  if (skeletonParent) invoke("DelaySkeleton", delay);
  if (vampireParent) VampireWakeUp();
  if (ZombieParent) invoke("DelayZombie", delay);
}

void CheckPlayerEnterRoom::DelaySkeleton() {
  level_ending::show(skeletonParent, true);
}

void CheckPlayerEnterRoom::DelayZombie() {
  level_ending::show(ZombieParent, true);
}

void CheckPlayerEnterRoom::VampireWakeUp() {
  // The routine is started on the coffins' component, not on this one, so it runs there.
  if (VampireComeOutFromCoffin* coffins = vampireParent.get())
    coffins->start_routine(coffins->VampireWakeUp());
}
