// The one-stick scheme: the stick widget drives the vehicle through
// ControlChanged, and a second finger (or the mouse) dragged across the
// screen turns the turret, a quarter of the screen's width per frame giving
// the full step.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TouchStick;
}  // namespace engine
class ShipController;
class MorlunSoundManager;

class SingleJoyStickController : public engine::Behaviour<SingleJoyStickController> {
 public:
  static inline engine::Event<float> OnTurnTurretLeft;
  static inline engine::Event<float> OnTurnTurretRight;
  static void resetStatics() {
    OnTurnTurretLeft.clear();
    OnTurnTurretRight.clear();
  }

  engine::Ref<engine::TouchStick> joystick;
  engine::Ref<ShipController> Tank;
  engine::Ref<engine::GameObject> TankBody;
  engine::Ref<engine::GameObject> turret;
  float turretY = 0;
  bool isJoystickTouch = false;
  engine::Touch joystickFinger;
  engine::Vec3 DragVector;
  float PreviousY = 0, PreviousX = 0, DirectionX = 0, DirectionY = 0;
  engine::Ref<MorlunSoundManager> soundManager;
  float lastVal = 0;
  engine::Vec3 lastTouchPosition;
  bool isMouseDown = false;
  int myFingerId = -1;
  // The drag is read from the mouse, as in the editor, instead of the touches.
  bool useMouse = false;

  void OnMove(engine::Vec3 move) { DragVector = move; }
  void OnFingerTouched() { isJoystickTouch = true; }
  void OnFingerLifted() { isJoystickTouch = false; }
  void OnTouchReference(const engine::Touch& t);
  void ResetControls();
  int FindMyFingerId() const;

  void on_enable() override;
  void on_disable() override;
  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<SingleJoyStickController>& m);

 private:
  float dragThisFrame();
  void link(engine::TouchStick* stick);
  void unlink();
  engine::Ref<engine::TouchStick> linked_;
  engine::EventToken moved_ = 0, touched_ = 0, lifted_ = 0, reference_ = 0;
};
