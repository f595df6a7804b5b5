/*
 * Runs a third-person figure as a fixed chain of steps per frame. The early steps read input,
 * ground and water and set the targets of smoothed values; the ledge and sword steps may then
 * override those targets. SmoothDampValues() moves the current values towards them, and
 * SetAnimatorValues() passes most of the result to the animator. The steps talk to each other only
 * through the member fields, so their order in update() matters.
 */
#include "player/character_3rd_person.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/camera_water_fog.h"

const engine::Vec3 Character3rdPerson::defaultSwordLocalHandPosition{-0.07f, 0.04f, 0.3f};
const engine::Quat Character3rdPerson::defaultSwordLocalHandRotation =
    engine::Quat::angle_axis(180, {0, 0, 1});

namespace {

using engine::Vec3;

using engine::mathf::smooth_damp;

// Yaw in degrees measured from +z towards +x: a forward of (1, 0, 0) gives 90.
float heading(Vec3 forward) {
  return std::atan2(forward.x, forward.z) * engine::kRad2Deg;
}

}  // namespace

float Character3rdPerson::now() const {
  return static_cast<float>(world().time().time());
}

bool Character3rdPerson::held(const std::string& button) const {
  return world().service<engine::Input>().get_button(button);
}

engine::Transform* Character3rdPerson::rightHand() const {
  auto* anim = game_object().get<engine::Animator>();
  return anim ? anim->bone_transform(engine::Animator::HumanBone::RightHand) : nullptr;
}

engine::Rigidbody* Character3rdPerson::body() const {
  return game_object().get<engine::Rigidbody>();
}

engine::Collider* Character3rdPerson::ownCollider() const {
  return game_object().get<engine::Collider>();
}

Vec3 Character3rdPerson::SetBonePosition(const engine::Transform& bone, Vec3 target) const {
  return target - bone.position() + transform().position();
}

void Character3rdPerson::start() {
  for (engine::GameObject* g : world().find_all_with_tag("Water")) waterObjects.emplace_back(g);
  for (engine::GameObject* g : world().find_all_with_tag("Sword")) swordObjects.emplace_back(g);
  if (auto* skin = game_object().get_in_children<engine::SkinnedMeshRenderer>())
    if (skin->shared_mesh) characterHeight = skin->shared_mesh->bounds.size().y;
  groundDistanceOffetRayOrigin = gDistanceOffetRelativeToCharHeight * characterHeight;
  characterWaterLevelHeight = characterWaterLevelRelativeToCharHeight * characterHeight;
  // A sword already parented to the right hand counts as owned, with no pickup needed.
  if (engine::Transform* hand = rightHand())
    for (engine::Transform* c : hand->children())
      if (c->game_object().compare_tag("Sword")) hasSword = true;
}

// GroundDistance() must come before Jump() and Air(), which read its result, and Underwater()
// before LedgeClimb(), which needs the water flag and overrides the swim target. Smoothing comes
// after all targets are set, and the animator is written last.
void Character3rdPerson::update() {
  PlaybackTime();
  GroundDistance();
  BasicMovement();
  Crouch();
  Jump();
  Air();
  Underwater();
  LedgeClimb();
  Sword();
  SmoothDampValues();
  SetAnimatorValues();
}

void Character3rdPerson::PlaybackTime() {
  auto* anim = game_object().get<engine::Animator>();
  standState_ = anim ? anim->current_state(0).name : std::string();
}

// Casts from above the feet, so that ground level with the feet is still met, and takes the lift
// off again: lifted by 3.6, a hit at 4.0 means ground 0.4 below. Triggers and the figure's own
// collider do not count. With no hit the distance stays infinite, which reads as airborne.
void Character3rdPerson::GroundDistance() {
  groundDistance = std::numeric_limits<float>::infinity();
  const Vec3 origin = transform().transform_point({0, groundDistanceOffetRayOrigin, 0});
  engine::Collider* own = ownCollider();
  for (const engine::RaycastHit& h : world().service<engine::PhysicsWorld>().raycast_all(
           origin, Vec3::down(), 1e6f, engine::kAllLayers, engine::QueryTriggers::Collide)) {
    if (!h.collider || h.collider->is_trigger || h.collider == own) continue;
    groundDistance = std::min(groundDistance, h.distance - groundDistanceOffetRayOrigin);
  }
}

void Character3rdPerson::BasicMovement() {
  const engine::Input& input = world().service<engine::Input>();
  if (engine::GameObject* cam = relativeCamera.get()) {
    float delta = heading(cam->transform().forward()) - heading(transform().forward());
    // Wraps the difference into -180 to 180, so the figure turns the short way: headings of 170
    // and -170 differ by 340, which becomes -20. Adding 540 keeps the fmod operand positive.
    delta = std::fmod(delta + 540, 360.0f) - 180;
    deltaCameraYAngle = delta;
  }
  // A camera 90 degrees off gives a rotation target of 2.
  rotationInput.target = deltaCameraYAngle / 45;
  speedInput.target = input.get_axis("Vertical");
  strafeInput.target = input.get_axis("Horizontal");
  if (held(sprintButton)) {
    speedInput.target *= 2;
    strafeInput.target *= 2;
  }
}

void Character3rdPerson::Crouch() {
  // A press toggles the crouch. The exact comparison with 1 works because this method sets the
  // target only to 0 or 1.
  if (world().service<engine::Input>().get_button_down(crouchButton))
    crouchWeight.target = crouchWeight.target == 1 ? 0 : 1;
  if (swordMode) crouchWeight.target = 0;
}

// Holding the button on the ground first raises the crouch through `jumpImpulseCrouch`; the jump
// follows in the frame where the smoothed crouch has passed `minCrouchWeight`. Releasing the
// button on the ground jumps at once, without waiting for the crouch.
void Character3rdPerson::Jump() {
  engine::Rigidbody* rb = body();
  if (!rb) return;
  const engine::Input& input = world().service<engine::Input>();
  // Cleared each frame, so the crouch impulse lasts only while the button is held on the ground.
  jumpImpulseCrouch = 0;
  const Vec3 v = rb->velocity();
  const bool grounded = groundDistance < maxJumpGroundDistance && v.y < maxJumpVerticalVelocity;
  bool due = false;
  if (input.get_button(jumpButton) && grounded) {
    if (crouchWeight.current > minCrouchWeight)
      due = true;
    else
      jumpImpulseCrouch = 1;  // the figure crouches first
  }
  if (input.get_button_up(jumpButton) && grounded) due = true;
  // The lock keeps a second impulse from following while the figure is still within jumping
  // distance of the ground.
  if (due && !dangle && !lockJump) {
    rb->set_velocity({v.x, jumpVelocity, v.z});
    lockJump = true;
    lastJumpTime = now();
  }
  if (lockJump && now() > lastJumpTime + lockJumpTime) lockJump = false;
  // A fast fall close to the ground forces the full crouch at once, bypassing the smoothing.
  // Afterwards the landing share fades to 0 and SmoothDampValues() adds it to the crouch target.
  if (groundDistance < landingCrouchGroundDistance &&
      rb->velocity().y < landingCrouchVerticalVelocity) {
    currentLandingCrouch = 1;
    crouchWeight.current = 1;
  } else {
    currentLandingCrouch = smooth_damp(currentLandingCrouch, 0, landingVelocity,
                                       landingCrouchSmoothTime, world().time().delta_time());
  }
}

void Character3rdPerson::Air() {
  airWeight.target = groundDistance > minAirGroundDistance ? 1.0f : 0.0f;
}

// Probes at the water-level height rather than at the feet, so a figure wading in shallow water is
// not swimming. Drag and gravity are rewritten each frame, which undoes what the jump out of the
// water changed.
void Character3rdPerson::Underwater() {
  engine::Rigidbody* rb = body();
  underwater = false;
  const Vec3 probe = transform().transform_point({0, characterWaterLevelHeight, 0});
  for (const auto& ref : waterObjects) {
    engine::GameObject* w = ref.get();
    auto* surface = w ? w->get<engine::Collider>() : nullptr;
    float d = 0;
    if (surface && CameraWaterFog::BelowSurface(*surface, probe, &d)) {
      underwater = true;
      waterSurfaceDistance = d;
    }
  }
  // The water flag is already set here, so it is valid without a rigid body; the swim targets are
  // not updated in that case.
  if (!rb) return;
  if (underwater) {
    // For a while after a leap out of the water the swim target is left alone, so the leap is not
    // turned straight back into swimming.
    if (now() > lastWaterJumpOutTime + waterJumpOutNoDragTime) swimWeight.target = 1;
    rb->drag = waterDrag;
    rb->use_gravity = false;
  } else {
    swimWeight.target = 0;
    rb->drag = 0;
    rb->use_gravity = true;
  }
  const bool up = held(jumpButton), down = held(crouchButton);
  // Both buttons together cancel out, just like neither.
  swimVerticalInput.target = up == down ? 0.0f : (up ? 1.0f : -1.0f);
  // Near the surface, holding jump lifts the figure out. Drag goes to 0 because it would eat up
  // the upward speed.
  if (underwater && waterSurfaceDistance < waterJumpOutDistance && up) {
    rb->drag = 0;
    const Vec3 v = rb->velocity();
    rb->set_velocity({v.x, waterJumpOutVelocity, v.z});
    lastWaterJumpOutTime = now();
  }
}

// Goes through grab, hang and climb. Jump held in the water looks for a ledge, keeping it held
// hangs from the ledge, and pushing forward while hanging starts a timed climb onto the top.
void Character3rdPerson::LedgeClimb() {
  auto& physics = world().service<engine::PhysicsWorld>();
  engine::Collider* own = ownCollider();
  engine::Rigidbody* rb = body();
  const Vec3 pos = transform().position();
  const float dt = world().time().delta_time();
  const bool jumpHeld = held(jumpButton);
  // Taken before the grab below, so a climb cannot start in the same frame as the grab. It also
  // lets a climb start in the frame where jump is released.
  const bool beganHanging = dangle;

  if (underwater && !dangle && jumpHeld) {
    // Looks down from above and ahead of the figure for a ledge top. Hits less than 1 above the
    // root are too low to hang from: with the root at height 0, a top at 2 counts and one at 0.5
    // does not.
    const Vec3 from = transform().transform_point({0, 3.3f, 0.7f});
    for (const engine::RaycastHit& h : physics.raycast_all(
             from, Vec3::down(), 1e6f, engine::kAllLayers, engine::QueryTriggers::Collide)) {
      if (!h.collider || h.collider->is_trigger || h.point.y < pos.y + 1) continue;
      dangle = true;
      dangleHandPosition = h.point;
      const Vec3 fwd = transform().forward();
      // Starts one unit behind the figure and just under the ledge top, so that the forward ray
      // meets the wall face. The wall hit nearest the ledge point gives the hands their x and z,
      // while the height stays that of the ledge.
      const Vec3 start = Vec3(pos.x, h.point.y - 0.1f, pos.z) - fwd;
      const engine::RaycastHit* wall = nullptr;
      float best = 1e30f;
      auto hits = physics.raycast_all(start, fwd, 1e6f, engine::kAllLayers);
      for (const engine::RaycastHit& w : hits) {
        if (w.collider == own) continue;
        const float d = engine::distance(w.point, dangleHandPosition);
        if (d < best) best = d, wall = &w;
      }
      if (wall) {
        dangleHandPosition.x = wall->point.x;
        dangleHandPosition.z = wall->point.z;
        // The flattened, reversed normal turns the body to face the wall while keeping it upright.
        dangleBodyRotation = engine::Quat::look_rotation(-Vec3(wall->normal.x, 0, wall->normal.z));
        swimWeight.current = 0;
      } else {
        // With no wall to hang on, the grab is dropped and the swim weight is put back at once.
        dangle = false;
        swimWeight.current = 1;
      }
      break;
    }
  }

  if (dangle) {
    // Too far from the hands' point, the hold breaks instead of dragging the body over to it.
    if (engine::distance(dangleHandPosition, pos) > 3) {
      dangle = false;
      swimWeight.current = 1;
    } else {
      if (engine::Transform* hand = rightHand()) {
        // Moves the root so that the right hand, not the root, comes to rest at the ledge. The
        // offset is turned with the body.
        const Vec3 target = SetBonePosition(
            *hand, dangleHandPosition + transform().rotation() * danglePositionOffset);
        transform().set_position(engine::lerp(pos, target, engine::mathf::clamp01(dt * 8)));
      }
      transform().set_rotation(engine::slerp(transform().rotation(), dangleBodyRotation,
                                             engine::mathf::clamp01(dt * 10)));
      // Replaces the targets set earlier in the frame, so movement input has no effect while
      // hanging.
      swimWeight.target = 0;
      airWeight.target = 1;
      rotationInput.target = speedInput.target = strafeInput.target = swimVerticalInput.target = 0;
      if (rb) rb->set_velocity({});
      if (!jumpHeld) {
        dangle = false;
        swimWeight.target = 1;
        airWeight.target = 0;
      }
    }
  }

  // Looks for a surface ahead to stand on, at most 1.5 from the hands, and takes the closest one.
  // If there is none, the figure goes on hanging.
  if (beganHanging && !climb && world().service<engine::Input>().get_axis("Vertical") > 0.5f) {
    const Vec3 from = transform().transform_point({0, 3, 1});
    const engine::RaycastHit* best = nullptr;
    float bestD = 1.5f;
    auto hits = physics.raycast_all(from, Vec3::down(), 1e6f, engine::kAllLayers,
                                    engine::QueryTriggers::Collide);
    for (const engine::RaycastHit& h : hits) {
      if (!h.collider || h.collider == own || h.collider->is_trigger) continue;
      const float d = engine::distance(h.point, dangleHandPosition);
      if (d <= bestD) bestD = d, best = &h;
    }
    if (best) {
      climb = true;
      dangle = false;
      if (auto* anim = game_object().get<engine::Animator>()) anim->set_bool("Climb", true);
      climbStartTime = now();
      standPositionAfterClimb = best->point;
    }
  }

  if (climb) {
    const float t = now() - climbStartTime;
    // The climbing clip carries the body; headless, the body is led there and held still.
    if (rb) rb->set_velocity({});
    Vec3 p = transform().position();
    // With a climb of 1.8 s, the pull towards the standing point begins at 0.72 s and the slow
    // rise stops at 0.9 s, so the two overlap briefly.
    if (t >= 0.4f * totalClimbTime)
      p = engine::lerp(p, standPositionAfterClimb, engine::mathf::clamp01(dt * 6));
    if (t < 0.5f * totalClimbTime) p.y += dt * 0.3f;
    transform().set_position(p);
    if (t > totalClimbTime) {
      climb = false;
      if (auto* anim = game_object().get<engine::Animator>()) anim->set_bool("Climb", false);
    }
  }
}

// What the attack button does depends on the state: in sword mode it swings, with an owned sword
// it enters sword mode, and with no sword it picks up one in reach. `sword` is cleared first and
// so has to be earned again each frame.
void Character3rdPerson::Sword() {
  const float t = now();
  const Vec3 pos = transform().position();
  sword = false;
  if (held(swordButton)) {
    if (hasSword && swordMode) {
      sword = true;
      lastSwordActionTime = lastAttackTime = t;
    } else if (hasSword) {
      stance = swordMode = true;
      lastSwordActionTime = t;
    } else {
      for (const auto& ref : swordObjects) {
        engine::GameObject* s = ref.get();
        // Skipping the current sword keeps a held button from starting its pickup again.
        if (!s || s == currentSword.get()) continue;
        const Vec3 sp = s->transform().position();
        if (engine::distance(Vec3(sp.x, 0, sp.z), Vec3(pos.x, 0, pos.z)) > maxSwordPickupDistance ||
            std::fabs(sp.y - pos.y) > maxSwordVerticalDistance)
          continue;
        sword = pickingUpSword = stance = true;
        currentSword = s;
        // Physics must let go of the sword before the hand carries it. Disabling the collider also
        // comes before the ray below, which looks for the ground under the sword.
        if (auto* rb = s->get<engine::Rigidbody>()) world().destroy(rb);
        if (auto* c = s->get<engine::Collider>()) c->set_enabled(false);
        auto hits = world().service<engine::PhysicsWorld>().raycast_all({sp.x, pos.y + 1, sp.z},
                                                                        Vec3::down(), 1e6f);
        if (!hits.empty()) pickupSwordPosition = hits.back().point;
      }
    }
  }

  const float dt = world().time().delta_time();
  if (pickingUpSword) {
    auto* anim = game_object().get<engine::Animator>();
    if (anim && anim->is_in_state(statePickUpSword, 0)) {
      // The normalized time also counts finished loops, so only its fraction is used: 1.25 becomes
      // 0.25.
      const float fraction = std::fmod(anim->current_state(0).normalized_time, 1.0f);
      engine::Transform* hand = rightHand();
      engine::GameObject* s = currentSword.get();
      // In the first 30 percent of the clip the body is led until the hand reaches the sword's
      // spot; after that the sword is parented to the hand and eased into its grip.
      if (fraction < 0.3f && hand) {
        transform().set_position(engine::lerp(pos, SetBonePosition(*hand, pickupSwordPosition),
                                              engine::mathf::clamp01(dt * 5)));
      } else if (hand && s) {
        if (s->transform().parent() != hand) s->transform().set_parent(hand);
        s->transform().set_local_position(engine::lerp(s->transform().local_position(),
                                                       defaultSwordLocalHandPosition,
                                                       engine::mathf::clamp01(dt * 5)));
        s->transform().set_local_rotation(engine::slerp(s->transform().local_rotation(),
                                                        defaultSwordLocalHandRotation,
                                                        engine::mathf::clamp01(dt * 5)));
      }
    } else if (anim && anim->is_in_state(stateSwordMovement, 0)) {
      pickingUpSword = false;
      swordMode = stance = hasSword = true;
      lastSwordActionTime = t;
    }
  }

  if (!hasSword) {
    holdSwordWeight.target = 0;
    stance = false;
  } else if (swordMode) {
    holdSwordWeight.target = 0;
    // Turns towards the camera in proportion to the angle between them: 90 degrees off at a step
    // of 0.02 s turns 1.8 degrees.
    transform().rotate({0, deltaCameraYAngle * dt, 0});
    // Sword mode lapses after `swordModeTime` without an action, while `sword` stays true for
    // `holdAttackTime` after the last swing, so a short press still gives a full attack.
    if (t > lastSwordActionTime + swordModeTime) swordMode = stance = false;
    if (t < lastAttackTime + holdAttackTime) sword = true;
  } else {
    holdSwordWeight.target = 0.6f;
  }
  if (dangle) holdSwordWeight.target = 0;
}

void Character3rdPerson::SmoothDampValues() {
  const float dt = world().time().delta_time();
  auto step = [dt](Smoothed& s, float time) {
    s.current = smooth_damp(s.current, s.target, s.velocity, time, dt);
  };
  step(rotationInput, rotationSmoothTime);
  step(speedInput, speedSmoothTime);
  step(strafeInput, strafeSmoothTime);
  // Crouching has several sources, so they are added up and clamped to 0..1 here. The sum stays
  // out of `crouchWeight.target`, which Crouch() uses as its toggle.
  const float crouchTarget = engine::mathf::clamp01(crouchWeight.target + jumpImpulseCrouch +
                                                    currentLandingCrouch + runImpulseCrouch);
  crouchWeight.current =
      smooth_damp(crouchWeight.current, crouchTarget, crouchWeight.velocity, crouchSmoothTime, dt);
  step(airWeight, airSmoothTime);
  step(swimWeight, swimSmoothTime);
  step(swimVerticalInput, swimVerticalSmoothTime);
  step(holdSwordWeight, 0.2f);
  if (auto* anim = game_object().get<engine::Animator>())
    if (anim->layer_count() > 4) anim->set_layer_weight(4, holdSwordWeight.current);
}

// The parameter names and layer numbers have to match the animator controller: layer 1 is crouch,
// 2 air and 3 swim.
void Character3rdPerson::SetAnimatorValues() {
  auto* anim = game_object().get<engine::Animator>();
  if (!anim) return;
  anim->set_float("Rotation Input", rotationInput.current);
  anim->set_float("Speed Input", speedInput.current);
  anim->set_float("Strafe Input", strafeInput.current);
  anim->set_float("Swim Vertical Input", swimVerticalInput.current);
  anim->set_bool("Sword", sword);
  anim->set_bool("Stance", stance);
  anim->set_bool("Dangle", dangle);
  if (anim->layer_count() > 3) {
    anim->set_layer_weight(1, crouchWeight.current);
    anim->set_layer_weight(2, airWeight.current);
    anim->set_layer_weight(3, swimWeight.current);
  }
  if (engine::Rigidbody* rb = body()) anim->set_float("Vertical Velocity", rb->velocity().y);
}
