// "Vashtorel_New_Day": the dragon hunt's day landscape, added to the hunt
// scene by its environment loader. A wide walkable ground named
// "Environment" with a few rock outcrops that cut the navigation mesh, baked
// when the scene is built, before any dragon moves.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kVashtorelNewDaySceneName = "Vashtorel_New_Day";
void build_vashtorel_new_day(engine::World& world);

}  // namespace content
