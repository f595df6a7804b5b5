// "DevYard", a test scene for the development components: a camera tagged
// "MainCamera" looking along +z, a marker straight ahead with a label, a
// warrior holding a sword (the attack hint), the aim box, the device facts,
// the screenshot key and the config fetch (from the "devConfigUrl" setting).
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kDevYardSceneName = "DevYard";

void build_dev_yard(engine::World& world);

}  // namespace content
