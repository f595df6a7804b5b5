// "PropsYard", a test scene for the props the hero opens or breaks: a floor,
// the hero with the camera rig and the level's HUD (play controls shown),
// the computer panel and the locker keypad (see prop_panels.h); a computer
// room trigger ("ComputerRoom") with two laser fences beyond it, the keypad's
// locker door ("LockerDoor"), a breakable locker ("Locker", its loot
// "Gems"), a breakable wall ("BreakWall"), a toilet part ("Toilet") and the
// vault ("Vault", its door "VaultDoor"), each with its sound object.
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kPropsYardSceneName = "PropsYard";

struct PropsYardLayout {
  static inline const engine::Vec3 computerRoom{10, 0, 0};
  static inline const engine::Vec3 locker{-10, 0, 0};
  static inline const engine::Vec3 wall{-10, 0, 8};
  static inline const engine::Vec3 toilet{-10, 0, -8};
  static inline const engine::Vec3 vault{0, 0, -15};
};

void build_props_yard(engine::World& world);

}  // namespace content
