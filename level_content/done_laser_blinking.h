// A laser beam that blinks: on for onTime seconds, off for offTime, its
// renderer and collider switched together (the builder copies a level's
// timings). On the must-die level, until "MustDie" is saved, the first beam
// the hero nears stays on and kills him; after that first laser death each
// beam vanishes as he comes near, and "MustDie" is saved.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class DoneLaserBlinking : public engine::Behaviour<DoneLaserBlinking> {
 public:
  float onTime = 0;
  float offTime = 0;
  float timer = 0;
  engine::Ref<engine::GameObject> player;
  float dis = 0;
  bool isActiveFire = true;

  void start() override;
  void late_update() override;

 private:
  void flip();
  engine::Routine mustDieWatch();
};
