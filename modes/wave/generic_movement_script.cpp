/*
 * Flies an aircraft by coroutines: startMovement starts the one for Movement, and that moves the
 * transform a step per frame. The straight patterns run distanceCoroutine beside the flight; it
 * keeps currentDistance up to date, which flyStraight reads to time its bank, and opens fire once
 * in range. The two circling patterns measure distance and call the cannon themselves. flight_
 * holds the nested straight flight, so that it can be stopped apart from the routine awaiting it.
 */
#include "modes/wave/generic_movement_script.h"

#include <cmath>

#include "core/methods.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "modes/wave/generic_cannon_script.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

void GenericMovementScript::awake() {
  player = Methods::getPlayer();
  center = player;
}

// With no player this gives the aircraft's own position, so distances come out as 0: the facing
// helpers return early and the approach loops end at once.
engine::Vec3 GenericMovementScript::playerPosition() const {
  engine::GameObject* p = player.get();
  return p ? p->transform().position() : transform().position();
}

void GenericMovementScript::faceLevel(float yawOffset) {
  engine::Vec3 to = playerPosition() - transform().position();
  if (to.sqr_length() < 1e-8f) return;
  // Only the yaw is kept, so a player far below does not pitch the nose down.
  float yaw = engine::Quat::look_rotation(to.normalized()).euler_angles().y;
  transform().set_euler_angles({0, yaw + yawOffset, 0});
}

void GenericMovementScript::faceHelicopter() {
  engine::Vec3 to = playerPosition() - transform().position();
  if (to.sqr_length() < 1e-8f) return;
  engine::Vec3 e = engine::Quat::look_rotation(to.normalized()).euler_angles();
  // Pitch is kept, unlike in faceLevel, so forwardStep also climbs or descends towards the player;
  // only roll is cleared.
  transform().set_euler_angles({e.x, e.y, 0});
}

void GenericMovementScript::forwardStep() {
  // Speed is in units a second: 20 over a 0.02 s frame moves 0.4.
  transform().translate(transform().forward() * (movementSpeed * world().time().delta_time()),
                        engine::Space::World);
}

void GenericMovementScript::startMovement() {
  spinTime = world().random().range(MIN_SPIN_TIME, MAX_SPIN_TIME);
  // Far beyond the firing distance, so that a small value left from an earlier pass cannot set off
  // the bank before a new one is measured.
  currentDistance = 9999;
  // This overrides a configured fireDistance; helicopters and PlaneRotate keep theirs.
  if (Movement != MovementType::PlaneRotate && !isCopter) fireDistance = 80;
  switch (Movement) {
    case MovementType::Straight:
      start_routine("straightCoroutine");
      break;
    case MovementType::StraightToLeft:
      start_routine("straightToLeftCoroutine");
      break;
    case MovementType::StraightToRight:
      start_routine("straightToRightCoroutine");
      break;
    case MovementType::Helicopter_Circle:
      start_routine("circleCoroutine");
      break;
    case MovementType::UpDown:
      start_routine("upDownCoroutine");
      break;
    case MovementType::LeftRight:
      start_routine("leftRightCoroutine");
      break;
    case MovementType::PlaneRotate:
      start_routine("planeCircleCoroutine");
      break;
  }
}

void GenericMovementScript::resetMovement() {
  rotationTimer = 0;
  hasRotated = false;
  faceLevel();
  currentDistance = 9999;
  copterStopDistance = 9999;
}

void GenericMovementScript::resetWrapSettings() {
  rotationTimer = 0;
  hasRotated = false;
  currentDistance = 9999;
  copterStopDistance = 9999;
  // distanceCoroutine returns once it has opened fire, so another pass needs a fresh one.
  start_routine("distanceCoroutine");
  if (Movement == MovementType::PlaneRotate) {
    stop_routine("planeCircleCoroutine");
    // The straight flight after a spin is a routine of its own; left running, it would keep
    // pushing the aircraft forward during the new approach and spin.
    if (flight_.running()) stop_routine(flight_);
    start_routine("planeCircleCoroutine");
  } else {
    // flyStraight has no end of its own, so a running flight simply follows the new heading.
    faceLevel();
  }
}

GenericMovementScript::MovementType GenericMovementScript::getRandomMovement() {
  // Draws 0 to 9: the six values 0 to 5 fall through to PlaneRotate, and four other patterns get
  // one value each. Straight and Helicopter_Circle are never drawn.
  switch (Methods::getRandomNumber(0, 10)) {
    case 6:
      return MovementType::LeftRight;
    case 7:
      return MovementType::StraightToLeft;
    case 8:
      return MovementType::UpDown;
    case 9:
      return MovementType::StraightToRight;
    default:
      return MovementType::PlaneRotate;
  }
}

engine::Routine GenericMovementScript::distanceCoroutine() {
  // Depth along z only, so a sideways or height offset does not delay the fire. An aircraft at z
  // 100 facing a player at z 0 with a fireDistance of 80 fires after closing 20 units.
  currentDistance = std::fabs(playerPosition().z - transform().position().z);
  while (fireDistance < currentDistance) {
    co_await engine::end_of_frame();
    currentDistance = std::fabs(playerPosition().z - transform().position().z);
    co_await Methods::_sync(*this);
  }
  if (auto* gun = cannon.get()) gun->planeFire(Movement);
}

engine::Routine GenericMovementScript::flyStraight(float bank) {
  for (;;) {
    co_await engine::end_of_frame();
    forwardStep();
    if (bank != 0 && !hasRotated && currentDistance < fireDistance) {
      // Limits the turn to one per pass; resetMovement and resetWrapSettings clear it.
      hasRotated = true;
      engine::Tweens::rotate(game_object(), {0, bank, bank}, 1);
    }
    co_await Methods::_sync(*this);
  }
}

engine::Routine GenericMovementScript::straightCoroutine() {
  faceLevel();
  start_routine("distanceCoroutine");
  flight_ = start_routine(flyStraight(0));
  co_await flight_;
}

engine::Routine GenericMovementScript::straightToLeftCoroutine() {
  start_routine("distanceCoroutine");
  faceLevel();
  flight_ = start_routine(flyStraight(15));
  co_await flight_;
}

engine::Routine GenericMovementScript::straightToRightCoroutine() {
  start_routine("distanceCoroutine");
  faceLevel();
  flight_ = start_routine(flyStraight(-15));
  co_await flight_;
}

engine::Routine GenericMovementScript::sway(bool upDown) {
  start_routine("distanceCoroutine");
  faceLevel();
  if (engine::GameObject* body = jetBody.get()) {
    // The tween moves jetBody in its local space while forwardStep moves this object, so the two
    // motions add up. From a local y of 1 with an upDownOffset of 2, the body swings between about
    // 1 and 3.
    engine::Vec3 local = body->transform().local_position();
    auto tween =
        upDown ? engine::Tweens::move_local_y(*body, local.y + upDownOffset, upDownTime)
               : engine::Tweens::move_local_x(*body, local.x + leftRightOffset, leftRightTime);
    tween.set_ease(engine::Ease::InBack).set_loop_ping_pong();
  }
  flight_ = start_routine(flyStraight(0));
  co_await flight_;
}

engine::Routine GenericMovementScript::upDownCoroutine() {
  co_await start_routine(sway(true));
}

engine::Routine GenericMovementScript::leftRightCoroutine() {
  co_await start_routine(sway(false));
}

engine::Routine GenericMovementScript::circleCoroutine() {
  faceHelicopter();
  // The full distance in space, where distanceCoroutine takes depth alone.
  currentDistance = engine::distance(playerPosition(), transform().position());
  while (copterStopDistance < currentDistance) {
    co_await engine::end_of_frame();
    forwardStep();
    currentDistance = engine::distance(playerPosition(), transform().position());
    co_await Methods::_sync(*this);
  }
  // Called once on arrival: the gun's routine then repeats by itself while the loop below circles
  // without end.
  if (auto* gun = cannon.get()) gun->hcFire();
  faceHelicopter();
  for (;;) {
    co_await engine::end_of_frame();
    transform().rotate_around(playerPosition(), engine::Vec3::up(),
                              circleSpeed * world().time().delta_time());
    co_await Methods::_sync(*this);
  }
}

engine::Routine GenericMovementScript::planeCircleCoroutine() {
  currentDistance = engine::distance(playerPosition(), transform().position());
  // Aims 10 degrees past the player and does not aim again on the way in. From 100 units out on
  // the level, the path comes no closer to a still player than about 17 units, so fireDistance
  // must be larger than that for the approach to end.
  faceLevel(10);
  while (fireDistance < currentDistance) {
    forwardStep();
    currentDistance = engine::distance(playerPosition(), transform().position());
    co_await engine::end_of_frame();
    co_await Methods::_sync(*this);
  }
  if (auto* gun = cannon.get()) gun->planeFire(MovementType::PlaneRotate);
  // The timer is not cleared here: a second spin needs resetMovement or resetWrapSettings first,
  // or it ends at once.
  while (rotationTimer < spinTime) {
    co_await engine::end_of_frame();
    const float dt = world().time().delta_time();
    rotationTimer += dt;
    engine::GameObject* c = center.get();
    const engine::Vec3 middle = c ? c->transform().position() : transform().position();
    transform().rotate_around(middle, axis, -rotationSpeed * dt);
    const engine::Vec3 at = transform().position();
    transform().set_local_euler_angles({0, -std::atan2(at.z, at.x) * kRadToDeg, 0});
    engine::Vec3 out = at - middle;
    desiredPosition = middle + (out.sqr_length() > 1e-8f ? out.normalized() : out) * radius;
    // Drifts towards the circle rather than jumping to it: with radiusSpeed at 0.5, a 6 s spin
    // closes at most 3 units.
    transform().set_position(engine::move_towards(at, desiredPosition, radiusSpeed * dt));
    co_await Methods::_sync(*this);
  }
  // The spin's fire would otherwise go on for as long as the player lives.
  if (auto* gun = cannon.get()) gun->stopFire();
  flight_ = start_routine(flyStraight(0));
  co_await flight_;
}
