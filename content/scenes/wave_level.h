// "WaveLevel": the wave mode's battlefield. A walkable ground; the record
// "Assets/ZeltorLevelFiles/EP1LVL1.asset" as the level being played; the
// gunner "Gunner" tagged "Player" (inactive until the drop-off) with his
// stopwatch and a homing gun fired by the HUD button "WaveFireButton"; the
// level's handler with its start positions; the intro helicopter that drops
// him off; the spawner "SpawnManager" with five unit templates tagged
// "enemy" (soldier, rocket soldier, car, helicopter, tank); a plane and a
// helicopter that fly their patterns; the base "Building" that a car must not
// reach; the object tagged "Hud" with both HUDs, whose result screen is the
// wave's, with its level grid. No menu offers it.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kWaveLevelSceneName = "WaveLevel";
void build_wave_level(engine::World& world);
// The rifle soldier's template as the level builds it, for the benchmarks.
engine::GameObject* build_wave_soldier_template(engine::World& world);

}  // namespace content
