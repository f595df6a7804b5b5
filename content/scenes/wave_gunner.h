// The wave level's gunner as its scene builds him: the object "Gunner" tagged
// "Player" with `PlayerScript_old` and his stopwatch `Timer`, the gun model
// (hidden until the drop-off), a shield shrunk to nothing, the HUD items and
// the in-game items (hidden until he is placed), and a body collider for the
// shots that come at him.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

engine::GameObject* build_wave_gunner(engine::World& world);

}  // namespace content
