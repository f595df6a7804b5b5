/*
 * Turns keys, stick widgets or bare touches into the same few calls on Tank. Each scheme polls its
 * input every frame, does nothing while Tank is unset, and repeats its move and turn calls for as
 * long as the input is held. Forward and sideways are tested separately, so a diagonal input makes
 * both calls in one frame.
 */
#include "modes/tank/control_schemes.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/touch_stick.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/camera_effects.h"
#include "modes/tank/ship_controller.h"

using engine::KeyCode;

void KeyBoardController::update() {
  if (!Tank) return;
  const engine::Input& in = world().service<engine::Input>();
  if (in.get_key_down(KeyCode::Space)) {
    // The shake is optional: with no tagged holder, or none carrying CameraEffects, the rocket is
    // still fired.
    if (auto* holder = world().find_with_tag("cameraholder"))
      if (auto* fx = holder->get<CameraEffects>()) fx->fireShakeCamera();
    Tank->fireRocket();
  }
  if (in.get_key(KeyCode::A)) Tank->turnTurretLeft();
  if (in.get_key(KeyCode::D)) Tank->turnTurretRight();
  // Idling comes before the held keys are read, so letting go of Left with Up still down idles the
  // tank and then drives it forward again in the same frame.
  if (in.get_key_up(KeyCode::UpArrow) || in.get_key_up(KeyCode::DownArrow) ||
      in.get_key_up(KeyCode::RightArrow) || in.get_key_up(KeyCode::LeftArrow))
    Tank->setIdle();
  if (in.get_key(KeyCode::UpArrow)) Tank->moveForward();
  if (in.get_key(KeyCode::DownArrow)) Tank->moveBackward();
  if (in.get_key(KeyCode::RightArrow)) Tank->moveRight();
  if (in.get_key(KeyCode::LeftArrow)) Tank->moveLeft();
}

void DoubleJoyStickController::update() {
  if (!Tank) return;
  // The turret is read first because a resting drive stick returns early below; this way it can
  // turn while the tank stands still.
  if (auto* turret = TurretControlJoyStick.get();
      turret && turret->touch_force() > touchForceTurret) {
    float x = turret->direction().x;
    if (x > touchXTurret) Tank->turnTurretRight();
    if (x < -touchXTurret) Tank->turnTurretLeft();
  }
  auto* drive = TankControlJoyStick.get();
  if (!drive || drive->touch_force() < touchForce) {
    Tank->setIdle();
    return;
  }
  engine::Vec2 d = drive->direction();
  // The limits differ by axis: a direction of (65, 55) calls both moveForward and moveRight, while
  // (55, 55) calls moveForward alone.
  if (d.y > touchY) Tank->moveForward();
  if (d.y < -touchY) Tank->moveBackward();
  if (d.x > touchX) Tank->moveRight();
  if (d.x < -touchX) Tank->moveLeft();
}

void touchController::awake() {
  const auto& screen = world().service<engine::Screen>();
  // Integer division drops the fraction before the cast: a 1920 by 1080 screen gives 96, 67 and 96
  // pixels of slack. The sizes are read once, so a later change of resolution does not alter them.
  turretFactor = static_cast<float>(screen.width / 20);
  moveFactor = static_cast<float>(screen.height / 16);
  turnFactor = static_cast<float>(screen.width / 20);
}

void touchController::late_update() {
  if (!Tank) return;
  const auto& touches = world().service<engine::Input>().touches();
  const int half = world().service<engine::Screen>().width / 2;
  for (const engine::Touch& t : touches) {
    if (t.phase == engine::TouchPhase::Began) {
      // A newer finger on the same half takes over the slot and its starting point. A touch
      // exactly on the middle line claims neither half.
      if (t.position.x < static_cast<float>(half)) {
        leftTouchIndex = t.finger_id;
        initialPositionLeft = t.position;
      } else if (t.position.x > static_cast<float>(half)) {
        rightTouchIndex = t.finger_id;
        initialPositionRight = t.position;
      }
    } else if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
      if (leftTouchIndex == t.finger_id)
        leftTouchIndex = -1;
      else if (rightTouchIndex == t.finger_id)
        rightTouchIndex = -1;
    }
  }
  // The result points into this frame's touch list, so only the finger id may be kept between
  // frames.
  auto find = [&](int finger) -> const engine::Touch* {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const engine::Touch& t) { return t.finger_id == finger; });
    return it == touches.end() ? nullptr : &*it;
  };
  // A finger that vanished without an end frees its slot too.
  const engine::Touch* right = rightTouchIndex >= 0 ? find(rightTouchIndex) : nullptr;
  if (!right) rightTouchIndex = -1;
  const engine::Touch* left = leftTouchIndex >= 0 ? find(leftTouchIndex) : nullptr;
  if (!left) leftTouchIndex = -1;

  if (right) {
    // Measured from where the finger first landed, not from the last frame: with a slack of 96, a
    // thumb that began at x 1500 turns the turret left for as long as it rests below 1404.
    if (initialPositionRight.x > right->position.x + turretFactor) Tank->turnTurretLeft();
    if (initialPositionRight.x < right->position.x - turretFactor) Tank->turnTurretRight();
  }
  // Checked after the turret, so the right thumb can aim with no left thumb down.
  if (!left) {
    Tank->setIdle();
    return;
  }
  engine::Vec2 p = left->position;
  if (initialPositionLeft.y > p.y + moveFactor) Tank->moveBackward();
  if (initialPositionLeft.y < p.y - moveFactor) Tank->moveForward();
  if (initialPositionLeft.x > p.x + turnFactor) Tank->moveLeft();
  if (initialPositionLeft.x < p.x - turnFactor) Tank->moveRight();
}
