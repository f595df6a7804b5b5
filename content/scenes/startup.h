// The start-up scene (build index 0): the persistent start-up root, the
// splash it switches on, the consent panel with its Accept and privacy
// buttons, the mobile-services starter and the persistent service managers
// (leaderboards, local notifications).
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kStartupSceneName = "Startup";

void build_startup_scene(engine::World& world);

}  // namespace content
