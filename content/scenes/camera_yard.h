// "CameraYard", a test scene for the touch and mouse cameras: a main camera
// at the origin looking along +z at a box with a wall behind it, a turntable
// to the right, a gunner with a smoothed mouse look that fires pooled shots,
// an aiming camera read from touches, and a cursor switch.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kCameraYardSceneName = "CameraYard";

void build_camera_yard(engine::World& world);

}  // namespace content
