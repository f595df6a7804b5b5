// "TankLevel": the tank mode's yard. A walled yard with a walkable floor
// mesh; the loader with the twelve vehicles; the camera holder
// ("cameraholder": follow camera, intro flight with captions, screen fader,
// zoom and shakes) with the main camera under it; the HUD object "HUDCamera" tagged "Hud" with both
// HUDs and the tank buttons (fire, guided fire, zoom, pause, restart, scheme
// switch), the reload bar, the aim marker and the stick widget; the music
// object "AudioSource", the mode's sound manager; the level controller; and
// the enemy units: two walkers tagged "EnemyTank", a "LandTurret" and a
// surfacing craft tagged "Submarine". No menu offers it.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kTankLevelSceneName = "TankLevel";
void build_tank_level(engine::World& world);

}  // namespace content
