// An orbit camera round a target: the primary button and the mouse turn it
// (not while the pointer is over the user interface), the movement axes swing
// it behind the target, and the scroll wheel zooms in proportion to the
// distance, which stays within its limits.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CameraOrbit : public engine::Behaviour<CameraOrbit> {
 public:
  engine::Ref<engine::GameObject> target;
  float targetHeight = 1.7f;
  float distance = 10;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200, ySpeed = 200;
  int yMinLimit = -80, yMaxLimit = 80;
  int zoomRate = 40;
  float rotationDampening = 3;
  float zoomDampening = 5;
  float xDeg = 0, yDeg = 0;
  float currentDistance = 0, desiredDistance = 0, correctedDistance = 0;

  static float ClampAngle(float angle, float min, float max);

  void start() override;
  void late_update() override;
};
