// The doors and props of "Quorvale" that the hero opens with a key, a file,
// a hammer, a card or a code, each in the wing of the compound its level
// plays in; only the level being built gets its wing's:
//   6  a glass door broken with the hammer lying in the first hall, then a
//      sliding door that stays shut, for guards too, until the laser card;
//   17 a fence across the doorway into the hall, cut with the file;
//   19 a locker opened with the code written on the wall beside it, holding
//      the hammer; a locker that spills gems and a wall across the doorway out
//      of the first hall, both broken with it;
//   21 a door unlocked with the key found in the first hall.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Needs the HUD's canvas and play controls; answers the wing's root, or
// nothing when the level has no such wing.
engine::GameObject* build_quorvale_doors(engine::World& world);

}  // namespace content
