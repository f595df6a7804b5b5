// A walker for the test yards: a character controller that walks back and
// forth between two points at a steady speed, under gravity.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class YardWalker : public engine::Behaviour<YardWalker> {
 public:
  engine::Vec3 from, to;  // only x and z count
  float speed = 2;        // metres per second
  bool walking = true;

  void update() override;

 private:
  bool outward_ = true;
};
