// A hero as small as the guards and HUDs need him: tagged "Fireman", a
// simulated body held in place (so weapon boxes report their contact), a
// capsule that rays and hit boxes meet, and health as the player.
#pragma once

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace vtest {

struct TestHero {
  engine::GameObject* object = nullptr;
  HealthController* health = nullptr;
};

inline TestHero build_test_hero(engine::World& world, engine::Vec3 at) {
  TestHero h;
  h.object = world.create("player_character");
  h.object->set_tag(Constants::MORLUN_TAG_PLAYER);
  h.object->transform().set_position(at);
  auto* body = h.object->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->constraints = 126;
  auto* capsule = h.object->add<engine::CapsuleCollider>();
  capsule->radius = 0.4f;
  capsule->height = 1.8f;
  capsule->center = {0, 0.9f, 0};
  h.health = h.object->add<HealthController>();
  h.health->characterType = HealthController::ObjectType::PLAYER;
  return h;
}

}  // namespace vtest
