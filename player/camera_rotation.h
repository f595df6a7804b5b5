// A touch-driven orbit of the chase-camera family: a finger dragged in the
// middle band of the screen turns the camera about its target.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "player/smooth_follow.h"

class CameraRotation : public engine::Behaviour<CameraRotation> {
 public:
  static inline bool isBtnClicked = false;
  static inline float x = 0, y = 0, rotationFactor = 0;

  bool click = false;
  engine::Vec2 preXY, postXY, touch0, touch1;
  float distance = 0, preDistance = 0;
  engine::Vec2 speed{135, 135};
  engine::Vec2 maxSpeed{100, 100};
  float yMinLimit = SmoothFollow::localHeight / SmoothFollow::minFactor;
  float yMaxLimit = SmoothFollow::localHeight;
  int xMinLimit = 0, xMaxLimit = 180;

  void GetInputTouch();
  // The remainder of the angle over 360 (keeping its sign), clamped.
  static float ClampAngle(float angle, float min, float max);

  void start() override;

  static void register_methods(engine::MethodTable<CameraRotation>& m);
};
