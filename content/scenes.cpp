#include "content/scenes.h"

#include "engine/scene/world.h"

namespace content {

namespace {
// Until the start-up screens exist the start-up scene holds only its root.
void build_startup(engine::World& world) { world.create("GameState"); }
}  // namespace

const char* startup_scene_name() { return "Startup"; }

void register_scenes(engine::World& world) { world.register_scene("Startup", 0, build_startup); }

}  // namespace content
