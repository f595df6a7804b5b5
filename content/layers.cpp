/*
 * Names the physics layers and switches off the layer pairs that must not meet; pairs not
 * mentioned are left as the table has them.
 */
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
  layers.set_name(kBulletsLayer, "Bullets");
  layers.set_collision(kBulletsLayer, kPlayerPartsLayer, false);
  layers.set_collision(kBulletsLayer, kPickupLayer, false);
  layers.set_collision(kBulletsLayer, kBulletsLayer, false);
  layers.set_name(kShellsLayer, "Shells");
  // Counting from 1 leaves the pair with layer 0 untouched, so shells can still land on what is
  // there. The loop also covers shell against shell and shell against sensor.
  for (int other = 1; other < 32; ++other) layers.set_collision(kShellsLayer, other, false);
  layers.set_name(kSensorsLayer, "Sensors");
  layers.set_collision(kSensorsLayer, kBulletsLayer, false);
  layers.set_name(kBlastLayer, "Blasts");
  for (int other : {kPlayerLayer, kPlayerPartsLayer, kPickupLayer, kBulletsLayer, kBlastLayer})
    layers.set_collision(kBlastLayer, other, false);
}

}  // namespace content
