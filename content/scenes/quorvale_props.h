// The props' share of "Quorvale": the computer panel under the HUD's canvas
// (slid in by the hero's escape handler in the computer room, its win through
// the earlier HUD, its hints the level's), and a box volume for the computer
// room so that the right password can close it.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

void build_quorvale_props(engine::World& world, engine::GameObject& hero);

}  // namespace content
