// Moves its object with the arrow keys: left and right along the diagonal
// of x and z, up and down along y, at `camera_velocity` a second.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CameraMove : public engine::Behaviour<CameraMove> {
 public:
  int camera_velocity = 10;
  float posX = 0, posY = 0, posZ = 0;

  void start() override;
  void update() override;
};
