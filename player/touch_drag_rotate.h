// A turntable: a body that spins slowly by itself and further when the
// player drags sideways across it.
#pragma once

#include "engine/scene/ref.h"
#include "player/touch_handler.h"

namespace engine {
class Rigidbody;
}

class TouchDragRotate : public engine::Behaviour<TouchDragRotate, TouchHandler> {
 public:
  engine::Ref<engine::Rigidbody> targetRigidBody;
  float idleRotation = -8;
  bool isClicked = false;
  engine::Vec3 orignalPosition;

  void update() override;
  void OnTouchStart(engine::Vec3 tapPosition, ScreenTouchType type) override;
  void OnTouchMoved(engine::Vec3 tapPosition, engine::Vec3 movement, float duration,
                    ScreenTouchType type) override;
  void OnTouchEnd(engine::Vec3 tapPosition, float duration, ScreenTouchType type) override;
};
