// The scripted endings "Quorvale" carries, one object each, switched off
// until a level's `Ending` entry stands one in the compound: a walk-out
// path, a plane, a getaway car, a car the jet's hook lifts, a car that drives
// off while the guards go, the helicopter, level 2's bed, a dumpster, a
// changing room, level 19's smoke-screen cut and a fade-out cut. Each has its
// cinematic camera, its path and its sound, and ends the level through the
// scene's HUD. The escape checkpoint gets the reward signs it shows.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The hero is the object tagged "Fireman", the rig his camera rig; both and
// the HUD and builder must exist. Answers the placement object.
engine::GameObject* build_quorvale_endings(engine::World& world, engine::GameObject& hero,
                                           engine::GameObject& rig, engine::GameObject& checkpoint);

}  // namespace content
