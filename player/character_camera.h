// Circles a character at a height and distance steered by the mouse, looks
// at a point on it plus its smoothed body centre, and keeps the line of
// sight free of walls (water surfaces do not count).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CharacterCamera : public engine::Behaviour<CharacterCamera> {
 public:
  static constexpr float buffer = 1;

  engine::Ref<engine::GameObject> character;  // must carry an animator
  engine::Vec3 lookAtOffset{0, 1, 0};
  float currentDistance = 2;
  float targetDistance = 2;
  float height = 2;
  float angle = 0;
  float mouseSensitivity = 2;
  engine::Vec3 smoothLookAtCenter;

  void start() override;
  void late_update() override;

 private:
  float distanceVelocity_ = 0, heightVelocity_ = 0;
  engine::Vec3 centerVelocity_;
};
