// The main menu scene "Menu": the energy store and the scene-name service
// (both kept across loads), the menu canvas with every panel the menu
// controller slides, the episode and level screens built from the level
// records, and the persistent menu controller itself, created after the
// panel scripts so that their slots are filled when it starts.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kMenuSceneName = "Menu";

void build_menu(engine::World& world);

}  // namespace content
