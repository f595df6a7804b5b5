// The older 3D menu "MainMenu", the road to riot and survival: the door, the
// hero model holding his gun, the store screen that swings in, the top bar,
// the mode screen and the escape (1 to 30) and riot (1 to 8) button screens,
// the energy, level-up and rate-us panels, and two older selectors (an
// episode button shut below its experience level and a chapter selector of
// three chapters of ten). Buttons are pressed by their paths, as a player
// taps them: "LevelScreen/12/Active", "RiotLevelScreen/3/Active".
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr int kMainMenuEscapeButtons = 30;
inline constexpr int kMainMenuRiotButtons = 8;

void build_main_menu_scene(engine::World& world);

}  // namespace content
