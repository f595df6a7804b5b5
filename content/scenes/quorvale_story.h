// The story sequences "Quorvale" carries, each standing in the wing of the
// compound its level plays in and woken only by that level: level 3's visit
// to the hero's cell, and the others as they come. They share one message
// line on the HUD.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The hero is the object tagged "Fireman"; the HUD canvas must exist.
// Answers the object that holds them all.
engine::GameObject* build_quorvale_story(engine::World& world, engine::GameObject& hero);

}  // namespace content
