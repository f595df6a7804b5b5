#include "content/layers.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace content {

void setup_layers(engine::World& world) {
  engine::LayerTable& layers = world.service<engine::PhysicsWorld>().layers();
  layers.set_name(kPlayerLayer, "Player");
  layers.set_name(kPlayerPartsLayer, "PlayerParts");
  layers.set_name(kPickupLayer, "Pickup");
  layers.set_collision(kPlayerPartsLayer, kPickupLayer, false);
}

}  // namespace content
