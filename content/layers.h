// The physics layers the authored templates put their objects on. A layer
// belongs to an object, so the hero keeps his pick-up volume on his own
// object and whatever must not collect things on children of their own.
#pragma once

namespace engine {
class World;
}

namespace content {

constexpr int kPlayerLayer = 8;       // the hero's own object: body and pick-up volume
constexpr int kPlayerPartsLayer = 9;  // his hands, feet, takedown range and centre
constexpr int kPickupLayer = 10;      // hint, item and hazard triggers
// Bullets: the barrels tell a bullet by this number. Bullets meet bodies and
// walls, never the hero's hands and feet, pick-ups or each other.
constexpr int kBulletsLayer = 24;
constexpr int kShellsLayer = 25;  // ejected shells fall onto the floor only
// Blasts and mines: frozen bodies that meet guards, never the hero or bullets.
constexpr int kBlastLayer = 26;
// A guard's sight volume and cool-down sensor: they look for the hero and
// other guards, not for rounds and shells, which would otherwise cross every
// sight volume of a crowd facing the hero.
constexpr int kSensorsLayer = 27;

// Names the layers and keeps the hero's children from meeting pick-up triggers.
void setup_layers(engine::World& world);

}  // namespace content
