// "Menu1", the cross-promotion screen after the splash: the loading panel,
// the Play button to "Menu", the cycling promotion button (tagged
// "CPButton"), the banner list with its button template, the promotional
// image and the screen's controller.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kMenu1SceneName = "Menu1";

void build_menu1_scene(engine::World& world);

}  // namespace content
