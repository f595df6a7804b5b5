// "DragonHunt": one contract of the dragon-hunt mode. The gunner tagged
// "Player" on a lookout with the scope (camera tagged "MainCamera") and its
// hit reporting; the scene controller and contract generator tagged
// "SpawnManager" with three dragon types placed inactive (0: three ground
// fire breathers; 1: a straight-line flyer and two swooping biters; 2: two
// runners and a ground-to-air fire breather); the sound container tagged
// "SoundContainer"; the environment loader that adds "Vashtorel_New_Day";
// both HUDs on the object tagged "Hud" with the result screen, the hunt's
// timer and kill count, the fire, zoom and pause buttons and the earlier
// HUD's pause panel; and the scope tutorial with its dialogs, started while
// it has never been completed. No menu offers it.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kDragonHuntSceneName = "DragonHunt";
void build_dragon_hunt(engine::World& world);

}  // namespace content
