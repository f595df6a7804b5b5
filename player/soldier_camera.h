// `SoldierCamera1`: an aiming camera. The field of view eases to the zoomed
// one while aiming; the mouse (or a finger on phones) turns it within
// limits; a tap (or "Fire1") toggles aiming; each frame it logs what the
// centre of the view looks at.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class SoldierCamera1 : public engine::Behaviour<SoldierCamera1> {
 public:
  int normalFOV = 50;
  int zoomFOV = 20;
  float lerpSpeed = 8;
  bool aim = false;
  engine::Vec2 speed{135, 135};
  engine::Vec2 aimSpeed{70, 70};
  engine::Vec2 maxSpeed{100, 100};
  int yMinLimit = -90, yMaxLimit = 90;
  int xMinLimit = -45, xMaxLimit = 45;
  float x = 0, y = 0;
  float singleClickdetact = 0;
  bool isMobile = false;

  static float ClampAngle(float angle, float min, float max);

  void update() override;
  virtual void GetInput();
  virtual void GetInputTouch();
  virtual void HitTarget();

 private:
  void turn();
};
