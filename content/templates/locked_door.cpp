/*
 * Assembles one door in the scene from a trigger box, a body held still and an audio source that
 * waits for a script.
 */
#include "content/templates/locked_door.h"

#include "content/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

engine::GameObject* build_locked_door(engine::World& world) {
  engine::GameObject* door = world.create("LockedDoor");
  door->set_tag("LockedDoor");
  door->set_layer(kPickupLayer);
  auto* box = door->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {2, 2.2f, 0.6f};
  // Half of the 2.2 height, so the box reaches from 0 to 2.2 above the door's origin; change both
  // together.
  box->center = {0, 1.1f, 0};
  auto* body = door->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->constraints = engine::RigidbodyConstraints::FreezeAll;
  auto* creak = door->add<engine::AudioSource>();
  creak->clip = engine::make_clip("DoorCreak", 1.5f);
  creak->play_on_awake = false;
  return door;
}

}  // namespace content
