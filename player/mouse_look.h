// Mouse-look variants: `MouseLook2` turns while the primary button is held
// (off the user interface) about yaw, pitch or both with a pitch limit;
// `FancyMouseLook` turns about the world's up axis and its own x axis every
// frame; `FancyZoom` slides between two local points with the scroll wheel.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class MouseLook2 : public engine::Behaviour<MouseLook2> {
 public:
  enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 5, sensitivityY = 5;
  float minimumX = -360, maximumX = 360;  // kept, but not used
  float minimumY = -60, maximumY = 60;
  float rotationY = 0;

  void start() override;
  void update() override;
};

class FancyMouseLook : public engine::Behaviour<FancyMouseLook> {
 public:
  float sensitivity = 10;
  bool invert = false;  // kept, but not used

  void update() override;
};

class FancyZoom : public engine::Behaviour<FancyZoom> {
 public:
  float sensitivity = 1;
  bool invert = false;  // kept, but not used
  engine::Vec3 zoomIn, zoomOut;

  void update() override;
};
