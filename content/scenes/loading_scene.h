// "LoadingScene": a canvas with the loading text and the script that loads
// the scene named by SwitchScreenScript::Target.
#pragma once

namespace engine {
class World;
}

namespace content {

void build_loading_scene(engine::World& world);

}  // namespace content
