// "CameraYard", a test scene for the touch and mouse cameras: a main camera
// at the origin looking along +z at a box with a wall behind it, a turntable
// to the right, a gunner with a smoothed mouse look that fires pooled shots,
// an aiming camera read from touches and one read from the mouse, a cursor
// switch, and off to the side a target with a cover, two follow cameras, an
// orbit camera, a way-point flight, a scroll zoom and two mouse looks.
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kCameraYardSceneName = "CameraYard";

struct CameraYardLayout {
  static constexpr engine::Vec3 kTarget{30, 0.5f, 0};  // the followers' target, off to the side
  static constexpr engine::Vec3 kBehind{0, 0, -6};     // where its two follow cameras start
};

void build_camera_yard(engine::World& world);

}  // namespace content
