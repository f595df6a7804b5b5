// Every scene of the game, registered with its build index. Index 0 is the
// start-up scene.
#pragma once

namespace engine {
class World;
}

namespace content {

void register_scenes(engine::World& world);

// The name of the scene a run starts in when none is asked for.
const char* startup_scene_name();

}  // namespace content
