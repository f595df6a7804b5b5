// The primary pointer (the mouse, or the first finger) as four notifications
// for a subclass: touch started, moved, ended and long touch, with the
// pointer position, the movement since the last frame and the time since the
// touch began; plus the objects under the finger through a camera.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

class TouchHandler : public engine::Behaviour<TouchHandler> {
 public:
  enum class ScreenTouchType { TouchNormal = 0, TouchLong = 1 };

  engine::Ref<engine::Camera> cam;
  bool touchStarted = false;
  bool touchIsMoving = false;
  float touchStartTime = 0;
  engine::Vec3 initialMousePos, currMousePos, prevMousePos, deltaMove;
  float duration = 0;
  bool isTouchMovedConstantlyCalled = false;
  ScreenTouchType touchType = ScreenTouchType::TouchNormal;
  float touchLongSensitivity = 20;  // pixels
  float touchLongTriggTime = 0;     // seconds
  bool touchLongIsDone = false;

  engine::Camera* Cam() const { return cam.get(); }

  virtual void OnTouchStart(engine::Vec3 tapPosition, ScreenTouchType type) = 0;
  virtual void OnTouchMoved(engine::Vec3 tapPosition, engine::Vec3 movement, float duration,
                            ScreenTouchType type) = 0;
  virtual void OnTouchEnd(engine::Vec3 tapPosition, float duration, ScreenTouchType type) = 0;
  virtual void OnTouchLong() {}

  engine::Vec3 ConvertScreenToWorld(engine::Vec3 tapPosition) const;
  // The object of the nearest collider under the screen point, or none.
  engine::GameObject* GetTouchedGameObj(engine::Vec3 tapPosition) const;
  // Every object under the screen point, nearest first.
  std::vector<engine::GameObject*> GetTouchedGameObjs(engine::Vec3 tapPosition) const;

  void late_update() override;

 private:
  void checkLongTouch();
};
