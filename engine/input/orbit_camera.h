// The joystick set's camera orbit: while its on-screen stick is held, the
// object (a camera) circles its parent, turning about the parent's up axis
// with the stick's x and tilting with its y, always at the same distance and
// looking at the parent. Released or disabled, it stays where it was.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class OrbitCamera : public Behaviour<OrbitCamera> {
 public:
  std::string stick_name = "camera";
  float yaw_speed = 120;                // degrees a second at full stick
  float pitch_speed = 60;               // degrees a second at full stick
  float min_pitch = 5, max_pitch = 85;  // above the parent's horizon

  void update() override;
};

}  // namespace engine
