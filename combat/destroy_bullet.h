// A pooled spinning shell: turns about its z axis at 1000 degrees a second and
// goes back to its pool once its life (in whole seconds) has passed.
#pragma once

#include "engine/scene/component.h"

class DestroyBullet : public engine::Behaviour<DestroyBullet> {
 public:
  static constexpr float kSpin = 1000;  // degrees per second
  int lifeTime = 1;
  float creationTime = 0;

  void playAnim();

 private:
  engine::Routine spin();
};
