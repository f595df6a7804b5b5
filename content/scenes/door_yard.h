// "DoorYard", a test scene for the doors of the escape levels: a floor, the
// hero with the camera rig and the level's HUD (its play controls shown, the
// key button carrying the key indicator's unlock), and along +x, 8 m apart,
// a key door with its lock ("KeyDoor"), a fence to file through ("Fence"), a
// hinged door to file ("CutDoor"), a wooden and a glass hammer door
// ("WoodenDoor", "GlassDoor", three hits each), a door to shoot open
// ("GunDoor", bound to level 4), a sliding door ("SlidingDoor") with a
// standing guard, and a door that swings for guards ("SwingDoor"). The key
// indicator ("KeyIndicator") shows the keys held; "DoorUnlockedText" shows
// for 2 s after an unlock. The hero stands at the origin facing +z.
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kDoorYardSceneName = "DoorYard";

struct DoorYardLayout {
  static constexpr const char* kDoors[] = {"KeyDoor",   "Fence",   "CutDoor",     "WoodenDoor",
                                           "GlassDoor", "GunDoor", "SlidingDoor", "SwingDoor"};
  // Each door stands across z at x = 8 (i + 1); its volume reaches 1 m before it.
  static engine::Vec3 door(int i) { return {8 * static_cast<float>(i + 1), 0, 6}; }
  static constexpr int kGunDoorLevel = 4;
  static constexpr int kHammerHits = 3;
};

void build_door_yard(engine::World& world);

}  // namespace content
