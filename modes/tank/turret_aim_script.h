// The aim marker: a sphere cast ahead of the turret locks onto the enemy unit
// it meets and holds the lock for `resetTime` after the last hit; the marker
// sits on the unit's screen position while locked and off screen otherwise.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class TurretAimScript : public engine::Behaviour<TurretAimScript> {
 public:
  float resetTime = 0.2f;
  float targetRetireTime = 0;
  engine::Ref<engine::Camera> MainCameraObject;
  engine::Vec3 screenPos;
  engine::Ref<engine::GameObject> AimSprite;
  bool isTargeted = false;

  static engine::GameObject* getTargettedShip() { return targetShip.get(); }
  static void resetStatics() { targetShip.reset(); }

  void start() override;
  void late_update() override;

 private:
  static inline engine::Ref<engine::GameObject> targetShip;
};
