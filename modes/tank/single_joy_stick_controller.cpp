/*
 * Drives the tank from one touch stick and its turret from a separate finger or the mouse. Each
 * update hands DragVector to the tank, picks the movement sound, then turns the turret by the
 * sideways drag since the last frame and raises an event with the amount. The stick's callbacks
 * are linked on enable and start and removed on disable. The ids in myFingerId and joystickFinger
 * keep the turret finger and the stick finger apart.
 */
#include "modes/tank/single_joy_stick_controller.h"

#include <cmath>

#include "engine/input/touch_stick.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/morlun_sound_manager.h"
#include "modes/tank/ship_controller.h"

void SingleJoyStickController::register_methods(engine::MethodTable<SingleJoyStickController>& m) {
  m.add("ResetControls", &SingleJoyStickController::ResetControls);
  m.add("OnFingerTouched", &SingleJoyStickController::OnFingerTouched);
  m.add("OnFingerLifted", &SingleJoyStickController::OnFingerLifted);
}

void SingleJoyStickController::on_enable() {
  ResetControls();
}

void SingleJoyStickController::on_disable() {
  unlink();
  isJoystickTouch = false;
}

void SingleJoyStickController::start() {
  if (Tank) {
    turret = Tank->toFollow;
    if (turret) turretY = turret->transform().euler_angles().y;
  }
  soundManager = world().find_object_of_type<MorlunSoundManager>();
  ResetControls();
}

void SingleJoyStickController::ResetControls() {
  if (!joystick) joystick = world().find_object_of_type<engine::TouchStick>();
  link(joystick.get());
}

void SingleJoyStickController::link(engine::TouchStick* stick) {
  // Enabling and starting both lead here, so a stick already linked is left alone, which keeps
  // each handler registered once.
  if (linked_ == stick && stick) return;
  unlink();
  if (!stick) return;
  linked_ = stick;
  // These handlers capture this directly, so unlink must remove them before the controller goes.
  moved_ = stick->on_moved.add([this](engine::Vec3 v) { OnMove(v); });
  touched_ = stick->on_touched.add([this] { OnFingerTouched(); });
  lifted_ = stick->on_lifted.add([this] { OnFingerLifted(); });
  reference_ =
      stick->on_touch_reference.add([this](const engine::Touch& t) { OnTouchReference(t); });
}

void SingleJoyStickController::unlink() {
  if (engine::TouchStick* s = linked_.get()) {
    s->on_moved.remove(moved_);
    s->on_touched.remove(touched_);
    s->on_lifted.remove(lifted_);
    s->on_touch_reference.remove(reference_);
  }
  linked_.reset();
}

void SingleJoyStickController::OnTouchReference(const engine::Touch& t) {
  joystickFinger = t;
  // A finger that moved onto the stick no longer turns the turret.
  if (t.finger_id == myFingerId) myFingerId = -1;
}

// Returns an index into this frame's touches, or -1; a finger keeps its id while its index may
// shift.
int SingleJoyStickController::FindMyFingerId() const {
  const auto& touches = world().service<engine::Input>().touches();
  for (std::size_t i = 0; i < touches.size(); ++i)
    if (touches[i].finger_id == myFingerId) return static_cast<int>(i);
  return -1;
}

float SingleJoyStickController::dragThisFrame() {
  const engine::Input& input = world().service<engine::Input>();
  if (useMouse) {
    engine::Vec3 mouse = input.mouse_position();
    if (input.get_mouse_button_down(0)) {
      isMouseDown = true;
      lastTouchPosition = mouse;
    } else if (input.get_mouse_button_up(0)) {
      isMouseDown = false;
    } else if (isMouseDown && !isJoystickTouch) {
      float a = mouse.x - lastTouchPosition.x;
      lastTouchPosition = mouse;
      return a;
    }
    return 0;
  }
  const auto& touches = input.touches();
  auto isStickFinger = [&](const engine::Touch& t) {
    return isJoystickTouch && t.finger_id == joystickFinger.finger_id;
  };
  if (touches.empty()) {
    isMouseDown = false;
    myFingerId = -1;
    return 0;
  }
  // A turret finger is taken only in the frame its touch begins, so a resting finger, or one given
  // up to the stick, is not picked up later.
  if (myFingerId == -1) {
    for (const engine::Touch& t : touches) {
      if (t.phase != engine::TouchPhase::Began || isStickFinger(t)) continue;
      isMouseDown = true;
      lastTouchPosition = {t.position.x, t.position.y, 0};
      myFingerId = t.finger_id;
      break;
    }
    return 0;
  }
  for (const engine::Touch& t : touches) {
    if (isStickFinger(t) || t.finger_id != myFingerId) continue;
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
      isMouseDown = false;
      myFingerId = -1;
      return 0;
    }
  }
  // The turret finger is followed by its id; one that vanished frees the drag.
  int index = FindMyFingerId();
  if (index < 0) {
    isMouseDown = false;
    myFingerId = -1;
    return 0;
  }
  engine::Vec2 p = touches[static_cast<std::size_t>(index)].position;
  float a = p.x - lastTouchPosition.x;
  lastTouchPosition = {p.x, p.y, 0};
  return a;
}

void SingleJoyStickController::update() {
  if (Tank) Tank->ControlChanged(DragVector);
  if (soundManager) {
    // The sound stops only when two updates running see the same near-zero value; a stick held
    // steady at 0.5 keeps it playing.
    if (lastVal > -0.1f && lastVal < 0.1f && lastVal == DragVector.y)
      soundManager->Stop(MorlunSoundManager::Sound::TankMove);
    else
      soundManager->Play(MorlunSoundManager::Sound::TankMove);
  }
  lastVal = DragVector.y;
  // Cleared once used: unless it is set again before the next update, the tank gets a centred
  // stick.
  DragVector = {};

  // Read even when there is no tank, so finger tracking stays current; a drag of one pixel or less
  // is then ignored.
  float a = dragThisFrame();
  if (!(a > 1 || a < -1) || !Tank) return;
  float width = static_cast<float>(world().service<engine::Screen>().width);
  // A quarter of the screen width in one frame is a full step: at 1920 wide, 240 pixels give 240 /
  // 480 = 0.5.
  float c = a / (width * 0.25f);
  if (a > 0) {
    float d = engine::mathf::clamp(c, 0.0f, 1.0f);
    Tank->turnTurretRight(d);
    OnTurnTurretRight.raise(d);
  } else {
    // The event keeps the negative sign while the turret call takes the size: -240 pixels at that
    // width turn by 0.5 and raise -0.5.
    float d = engine::mathf::clamp(c, -1.0f, 0.0f);
    Tank->turnTurretLeft(-d);
    OnTurnTurretLeft.raise(d);
  }
}
