// "HazardYard", a test scene for the traps: a floor, the hero with the camera
// rig and the level's HUD (play controls shown), and along +x, 6 m apart, a
// fire with its sparkles and glow ("Fire", 10 a hit), a flame head ("FlameHead",
// damage cost 2, burning 1 s and out 1 s), a spike tile ("SpikeTile", 5), a
// swinging ball ("Pendulum", 7), a floating tile ("FloatTile") and a tile that
// drops 1 s after the hero steps on it ("DropTile", its body "drop_tile").
// Along +z at x 0, 6 m apart: a blinking beam ("Beam", on 2 s, off 1 s), a
// beam with both times 0 ("SteadyBeam") and two more ("BeamA", "BeamB").
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kHazardYardSceneName = "HazardYard";

struct HazardYardLayout {
  static constexpr const char* kTraps[] = {"Fire",     "FlameHead", "SpikeTile",
                                           "Pendulum", "FloatTile", "DropTile"};
  static constexpr const char* kBeams[] = {"Beam", "SteadyBeam", "BeamA", "BeamB"};
  static engine::Vec3 trap(int i) { return {6 * static_cast<float>(i + 1), 0, 0}; }
  static engine::Vec3 beam(int i) { return {0, 0, 6 * static_cast<float>(i + 1)}; }
};

void build_hazard_yard(engine::World& world);

}  // namespace content
