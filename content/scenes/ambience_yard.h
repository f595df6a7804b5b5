// "AmbienceYard", a test scene for the mood and ground sounds: a two-layer
// terrain ("Grass" 0.7, "Gravel" 0.3; its last column all gravel) with a
// "Tiles" floor beside it, a walker on a character controller whose feet
// carry the footstep system with three sources, a blinking light, two strings
// of 11 Christmas lights (running and random), and a knocker body with door
// sounds facing a "door" and a "steelDoor"; and the weather and sound
// emitters: helicopter lights, a warning disc, a halo, snow, a storm, two
// sets, a rocking ship, a loudspeaker, ten sleepers, a zombie, a walk pad
// and a footstep switch.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kAmbienceYardSceneName = "AmbienceYard";

struct AmbienceYardLayout {
  static constexpr float kTerrainSize = 100;  // x and z
  static constexpr int kAlphamapCells = 10;   // per side
  static constexpr float kTilesFrom = -20;    // the tiles floor spans x -20..0
  static constexpr int kRainLevel = 3;        // the storm's level, and the quiet steps'
  static constexpr int kSleepers = 10;
};

void build_ambience_yard(engine::World& world);

}  // namespace content
