// A locked door: a trigger the hero stops at (tagged "LockedDoor", on the
// pick-up layer), a body frozen on every axis with no gravity that the unlock
// frees, and the creak it makes.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

engine::GameObject* build_locked_door(engine::World& world);

}  // namespace content
