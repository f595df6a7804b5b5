/*
 * Lets the hero's file cut a fence down. Contact by an object with the file tag goes through
 * FileCut::contact(), and fall() then waits out kFileCutSeconds before it lifts the body's
 * constraints. Separately, the trigger pair turns the shared InDoorCollider flag on and off as the
 * hero stands in the volume.
 */
#include "level_content/fence_cut.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

void FenceCut::start() {
  load(world());
}

void FenceCut::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || !c.game_object->compare_tag(Constants::MORLUN_TAG_File)) return;
  contact(world(), c);
  start_routine(fall());
}

engine::Routine FenceCut::fall() {
  co_await engine::wait_seconds(kFileCutSeconds);
  if (auto* body = game_object().get<engine::Rigidbody>())
    body->constraints = engine::RigidbodyConstraints::None;
  is_sound_played = false;
}

void FenceCut::on_trigger_stay(engine::Collider& other) {
  // Stay events repeat while he is inside; the flag lets the first one through and drops the rest.
  if (is_PlayerCollide || !other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  is_PlayerCollide = true;
  Constants::InDoorCollider = true;
}

void FenceCut::on_trigger_exit(engine::Collider& other) {
  // The shared flag is withdrawn only by a fence that had set it.
  if (!is_PlayerCollide || !other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  is_PlayerCollide = false;
  Constants::InDoorCollider = false;
}
