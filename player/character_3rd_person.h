// A self-contained third-person figure: walks, runs, strafes and crouches
// from the named axes and buttons, jumps, swims in water volumes, grabs a
// ledge from the water and climbs out, and picks up and swings a sword. It
// drives the figure through animator parameters and layer weights and
// through its rigid body's velocity, drag and gravity.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

class Character3rdPerson : public engine::Behaviour<Character3rdPerson> {
 public:
  // --- settings -----------------------------------------------------------------
  engine::Ref<engine::GameObject> relativeCamera;
  float rotationSmoothTime = 0.5f, speedSmoothTime = 0.5f, strafeSmoothTime = 0.5f;
  std::string sprintButton = "Fire2";
  std::string crouchButton = "Fire3";
  float crouchSmoothTime = 0.05f;
  // A constant share added to the crouch target.
  float runImpulseCrouch = 0;
  float jumpVelocity = 5;
  std::string jumpButton = "Jump";
  // The smoothed crouch must exceed this before a held jump button makes the figure leave the
  // ground.
  float minCrouchWeight = 0.5f;
  float landingCrouchSmoothTime = 0.5f;
  float airSmoothTime = 0.1f;
  float waterJumpOutVelocity = 3;
  float swimSmoothTime = 0.5f, swimVerticalSmoothTime = 0.5f;
  float waterDrag = 5;
  // In the body's own axes; LedgeClimb() rotates it before adding it to the ledge point.
  engine::Vec3 danglePositionOffset{0.23f, -0.13f, -0.05f};
  std::string swordButton = "Fire1";
  float swordModeTime = 3;
  float holdAttackTime = 1;

  // Multiplied by the character's height to give the lift of the ground ray: 2 * 1.8 = 3.6.
  static constexpr float gDistanceOffetRelativeToCharHeight = 2;
  // A landing crouch needs both: ground nearer than this and a fall faster than 3 units per
  // second.
  static constexpr float landingCrouchGroundDistance = 0.5f;
  static constexpr float landingCrouchVerticalVelocity = -3;
  // Jumping needs ground nearer than this and almost no upward speed, so a rising figure cannot
  // jump again.
  static constexpr float maxJumpGroundDistance = 0.1f;
  static constexpr float maxJumpVerticalVelocity = 0.1f;
  static constexpr float lockJumpTime = 0.1f;
  static constexpr float minAirGroundDistance = 0.4f;
  static constexpr float waterJumpOutDistance = 1;
  // Seconds after a leap out of the water during which the swim target is not raised.
  static constexpr float waterJumpOutNoDragTime = 1;
  static constexpr float characterWaterLevelRelativeToCharHeight = 0.8f;
  // Seconds; LedgeClimb() also takes its phases as fractions of this.
  static constexpr float totalClimbTime = 1.8f;
  static constexpr float maxSwordPickupDistance = 1;
  static constexpr float maxSwordVerticalDistance = 0.4f;
  // Full state names, layer first; the pickup advances only when the animator reports these very
  // names.
  static constexpr const char* stateSwordMovement = "Stand.Sword Movement";
  static constexpr const char* statePickUpSword = "Stand.Pick Up Sword";
  static const engine::Vec3 defaultSwordLocalHandPosition;
  static const engine::Quat defaultSwordLocalHandRotation;

  // --- run-time state --------------------------------------------------------------
  float characterHeight = 1.8f;
  // These two are derived from the height in start(); the defaults fit a height of 1.8.
  float groundDistanceOffetRayOrigin = 3.6f;
  float characterWaterLevelHeight = 1.44f;
  float groundDistance = std::numeric_limits<float>::infinity();
  float deltaCameraYAngle = 0;
  // The steps write `target`, SmoothDampValues() moves `current` after it, and `velocity` is the
  // smoothing's own memory between frames. Writing `current` directly skips the easing, as the
  // landing and the ledge grab do.
  struct Smoothed {
    float current = 0, target = 0, velocity = 0;
  };
  Smoothed rotationInput, speedInput, strafeInput, crouchWeight, airWeight, swimWeight,
      swimVerticalInput, holdSwordWeight;
  float jumpImpulseCrouch = 0;
  float currentLandingCrouch = 0;
  float landingVelocity = 0;
  bool lockJump = false;
  float lastJumpTime = -100;
  std::vector<engine::Ref<engine::GameObject>> waterObjects, swordObjects;
  bool underwater = false;
  // Meaningful only while `underwater` is true; otherwise it keeps its last value.
  float waterSurfaceDistance = 0;
  // Far enough in the past that the pause after a leap does not hold at time 0.
  float lastWaterJumpOutTime = -100;
  bool dangle = false;
  // Where the right hand holds on: height from the ledge top, x and z from the wall face.
  engine::Vec3 dangleHandPosition;
  engine::Quat dangleBodyRotation;
  engine::Vec3 standPositionAfterClimb;
  float climbStartTime = 0;
  bool climb = false;
  // `sword` is the swing in this frame, `hasSword` ownership and `swordMode` the armed state that
  // times out.
  bool sword = false, stance = false, hasSword = false, pickingUpSword = false, swordMode = false;
  engine::Ref<engine::GameObject> currentSword;
  engine::Vec3 pickupSwordPosition;
  // Start in the past, so no swing is held over at time 0.
  float lastSwordActionTime = -100, lastAttackTime = -100;

  virtual bool IsUnderwater() const { return underwater; }
  // The character position that would put `bone` at `target`.
  engine::Vec3 SetBonePosition(const engine::Transform& bone, engine::Vec3 target) const;

  void start() override;
  void update() override;

 protected:
  // update() runs these in the declared order up to SetAnimatorValues(). An override must still
  // set the fields that later steps read.
  virtual void PlaybackTime();
  virtual void GroundDistance();
  virtual void BasicMovement();
  virtual void Crouch();
  virtual void Jump();
  virtual void Air();
  virtual void Underwater();
  virtual void LedgeClimb();
  virtual void Sword();
  virtual void SmoothDampValues();
  virtual void SetAnimatorValues();
  virtual void Extra() {}

 private:
  bool held(const std::string& button) const;
  engine::Transform* rightHand() const;
  engine::Rigidbody* body() const;
  engine::Collider* ownCollider() const;
  float now() const;
  std::string standState_;
};
