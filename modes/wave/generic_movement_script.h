// A wave aircraft's flight: one of seven patterns towards the player, started
// by whoever places the aircraft. Straight patterns fly on for good and open
// fire once their depth difference to the player falls to the firing
// distance (80 for planes); a circling helicopter closes in, then circles and
// fires; PlaneRotate closes in, fires while it spins round the player, then
// flies off.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}
class GenericCannonScript;

class GenericMovementScript : public engine::Behaviour<GenericMovementScript> {
 public:
  enum class MovementType {
    Straight = 0,
    StraightToLeft = 1,
    StraightToRight = 2,
    Helicopter_Circle = 3,
    UpDown = 4,
    LeftRight = 5,
    PlaneRotate = 6
  };
  static constexpr float MIN_SPIN_TIME = 5.0f;
  static constexpr float MAX_SPIN_TIME = 8.0f;
  static inline engine::Event<MovementType> OnStartFiring;

  engine::Ref<GenericCannonScript> cannon;
  bool isCopter = false;
  engine::Ref<engine::GameObject> jetBody;
  MovementType Movement = MovementType::Straight;
  float movementSpeed = 20;
  float circleSpeed = 20;
  float copterStopDistance = 40;
  float fireDistance = 80;
  float upDownOffset = 2, upDownTime = 1, leftRightOffset = 2, leftRightTime = 1;
  engine::Ref<engine::GameObject> player, center;
  int movementId = 0;
  int startShots = 0;
  float currentDistance = 9999;
  bool hasRotated = false;
  engine::Vec3 axis{0, 1, 0};
  engine::Vec3 desiredPosition;
  float radius = 2;
  float radiusSpeed = 0.5f;
  float rotationSpeed = 30;
  float spinTime = 0;
  float rotationTimer = 0;

  void awake() override;
  void startMovement();
  void resetMovement();
  void resetWrapSettings();
  static MovementType getRandomMovement();

  static void register_methods(engine::MethodTable<GenericMovementScript>& m) {
    m.add("startMovement", &GenericMovementScript::startMovement);
    m.add("straightCoroutine", &GenericMovementScript::straightCoroutine);
    m.add("straightToLeftCoroutine", &GenericMovementScript::straightToLeftCoroutine);
    m.add("straightToRightCoroutine", &GenericMovementScript::straightToRightCoroutine);
    m.add("circleCoroutine", &GenericMovementScript::circleCoroutine);
    m.add("upDownCoroutine", &GenericMovementScript::upDownCoroutine);
    m.add("leftRightCoroutine", &GenericMovementScript::leftRightCoroutine);
    m.add("planeCircleCoroutine", &GenericMovementScript::planeCircleCoroutine);
    m.add("distanceCoroutine", &GenericMovementScript::distanceCoroutine);
  }

 private:
  engine::Routine straightCoroutine();
  engine::Routine straightToLeftCoroutine();
  engine::Routine straightToRightCoroutine();
  engine::Routine circleCoroutine();
  engine::Routine upDownCoroutine();
  engine::Routine leftRightCoroutine();
  engine::Routine planeCircleCoroutine();
  engine::Routine distanceCoroutine();
  // Straight on for good; a banking pattern turns once on reaching its firing distance.
  engine::Routine flyStraight(float bank);
  engine::Routine sway(bool upDown);
  void forwardStep();
  engine::Vec3 playerPosition() const;
  void faceLevel(float yawOffset = 0);
  void faceHelicopter();
  engine::RoutineHandle flight_;
};
