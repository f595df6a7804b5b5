// A sniper's light as the hero's escape handler meets it: a trigger tagged
// "SniperLight" on the pick-up layer. No riot night places a sniper, so the
// tests stand one where they need it.
#pragma once

#include "content/layers.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace vtest {

inline engine::GameObject* sniper_light(engine::World& world, engine::Vec3 at) {
  engine::GameObject* light = world.create("SniperLight");
  light->set_tag("SniperLight");
  light->set_layer(content::kPickupLayer);
  auto* cone = light->add<engine::SphereCollider>();
  cone->is_trigger = true;
  cone->radius = 0.7f;
  light->transform().set_position(at);
  return light;
}

}  // namespace vtest
