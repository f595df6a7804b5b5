// Ladders and pipes: the grab snaps the hero to the climbable and hands the
// move stick to the controller's climb step; letting go hands him back to the
// navigation agent half a second later.
#include <cmath>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"
#include "player/enable_climb_down.h"

namespace {

constexpr float kStepOff = 0.1f;       // each small step of the climb-off, along world -z
constexpr float kFinalStepOff = 0.5f;  // the last one, onto the landing
// How long the hero takes to step over the top edge before ladder movement is switched on.
constexpr float kLadderDownSeconds = 2;
// Shared by ladders and pipes: the wait between letting go and the reset of the climb values.
constexpr float kReleaseSeconds = 0.5f;

// Returns the first match in search order, not the nearest: with a reach of 2 and objects found at
// 1.8 and then 0.5, the one at 1.8 wins. The distance must be below the reach, not equal to it.
engine::GameObject* firstWithin(engine::World& world, const std::string& tag, engine::Vec3 from,
                                float reach, bool logDistances) {
  for (engine::GameObject* g : world.find_all_with_tag(tag)) {
    float d = engine::distance(g->transform().position(), from);
    if (logDistances) world.log().error(g->name() + " is " + std::to_string(d) + " away");
    if (d < reach) return g;
  }
  return nullptr;
}

// Replaces the whole constraint mask, so whatever was set before is lost.
void setConstraints(engine::GameObject& hero, int constraints) {
  if (auto* body = hero.get<engine::Rigidbody>()) body->constraints = constraints;
}

// Switching gravity off also drops the velocity, so a fall does not carry on after it.
void setGravity(engine::GameObject& hero, bool on) {
  if (auto* body = hero.get<engine::Rigidbody>()) {
    body->use_gravity = on;
    if (!on) body->set_velocity({});
  }
}

}  // namespace

// Moves the hero to the anchor's x and z at his own height. The yaw is worked out after the move,
// since the direction to the climbable depends on the new place.
void AttackAnimationEventReciever::snapToClimbable(engine::GameObject& climbable,
                                                   engine::Vec3 anchor) {
  engine::Transform& self = transform();
  engine::Vec3 at = self.position();
  self.set_position({anchor.x, at.y, anchor.z});
  // Only the yaw turns towards the climbable: pitch and roll stay as they are.
  engine::Vec3 look = climbable.transform().position() - self.position();
  look.y = 0;
  // With the hero straight above or below the climbable's origin there is no direction to face, so
  // the yaw is kept. The limit is a squared length and stands for 0.0001 units.
  if (look.sqr_length() > 1e-8f) {
    engine::Vec3 e = self.local_euler_angles();
    e.y = engine::Quat::look_rotation(look.normalized()).euler_angles().y;
    self.set_local_euler_angles(e);
  }
  self.set_position({anchor.x, at.y, anchor.z});
}

// Works as a toggle: one call grabs a ladder, the next lets go. The flag is flipped first and then
// tested, so a grab that fails has to flip it back.
void AttackAnimationEventReciever::startLadderClimbing() {
  Constants::canMoveUp = false;
  Constants::isHangingWithObject = !Constants::isHangingWithObject;
  engine::Animator* anim = PlayerAnim.get();
  if (!Constants::isHangingWithObject) {
    // The ladder gives the agent back at once; gravity, constraints and isladder wait for
    // ResetLadderClimbValues.
    if (PlayerAgent) PlayerAgent->set_enabled(true);
    if (anim) {
      anim->set_bool("EnableLadderMovement", false);
      anim->set_bool("ClimbOnLadderEnd", false);
    }
    invoke("ResetLadderClimbValues", kReleaseSeconds);
    return;
  }
  // A grab that finds nothing leaves every flag as it was: a stale ladder or
  // top flag would make the next pipe or foot grab climb the wrong way.
  const bool fromTop = !Constants::is_onladderBase || Constants::is_onladderTop;
  engine::GameObject* ladder =
      firstWithin(world(), Constants::LadderTag, transform().position(), kLadderReach, false);
  if (!ladder) {
    Constants::isHangingWithObject = !Constants::isHangingWithObject;
    world().log().info(game_object().name() + ": no ladder within reach");
    return;
  }
  // A grab within half a second of letting go finishes that release first,
  // or its late reset would clear the new climb.
  if (is_invoking("ResetLadderClimbValues")) {
    cancel_invoke("ResetLadderClimbValues");
    ResetLadderClimbValues();
  }
  Constants::isladder = true;
  // fromTop is false only when the base flag is set and the top flag is not. With both set, or
  // neither, the hero climbs down from the top.
  Constants::is_onladderTop = fromTop;
  auto* controller = game_object().get<Controller3DExample>();
  // Agent and animator are both off during the snap so that neither moves the hero meanwhile. The
  // animator returns right after it, while the agent stays off for the whole climb.
  if (PlayerAgent) PlayerAgent->set_enabled(false);
  if (anim) anim->set_enabled(false);
  setConstraints(game_object(), engine::RigidbodyConstraints::None);
  if (controller) controller->JamJoystick = true;
  engine::Transform* anchor = ladder->transform().find(fromTop ? "baseChildTop" : "baseChild");
  if (!anchor) world().log().info(ladder->name() + ": the ladder has no anchor for this end");
  // Without an anchor the ladder's own position serves. The hero then stands on its axis, and
  // snapToClimbable leaves his yaw alone.
  snapToClimbable(*ladder, anchor ? anchor->position() : ladder->transform().position());
  if (anim) anim->set_enabled(true);
  // From the top, the step over the edge plays first and onLadderDown enables the movement two
  // seconds later; from the base it starts at once.
  if (fromTop) {
    if (anim) anim->set_trigger("LadderDown");
    invoke("onLadderDown", kLadderDownSeconds);
    Constants::is_onladderTop = false;
  } else if (anim) {
    anim->set_bool("EnableLadderMovement", true);
  }
  if (controller) controller->JamJoystick = false;
}

void AttackAnimationEventReciever::startClimbing() {
  // Counts every call, failed grabs included, and ResetClimbValues adds one more. A full grab and
  // release therefore adds 3: one for each call and one for the reset.
  Constants::ladderPipeIncremental += 1;
  Constants::isHangingWithObject = !Constants::isHangingWithObject;
  engine::Animator* anim = PlayerAnim.get();
  if (!Constants::isHangingWithObject) {
    if (anim) {
      anim->set_bool("EnablePipeMovement", false);
      anim->set_bool("climbWall", false);
    }
    // Unlike on the ladder, the agent stays off until ResetClimbValues runs.
    invoke("ResetClimbValues", kReleaseSeconds);
    return;
  }
  engine::GameObject* pipe =
      firstWithin(world(), Constants::PipeTag, transform().position(), kPipeReach, true);
  if (!pipe) {
    Constants::isHangingWithObject = !Constants::isHangingWithObject;
    world().log().info(game_object().name() + ": no pipe within reach");
    return;
  }
  // A release still waiting is finished now; left alone, it would clear isPipeClimb and switch the
  // agent back on in the middle of the new climb.
  if (is_invoking("ResetClimbValues")) {
    cancel_invoke("ResetClimbValues");
    ResetClimbValues();
  }
  Constants::isPipeClimb = true;
  auto* controller = game_object().get<Controller3DExample>();
  if (controller) controller->JamJoystick = true;
  engine::Transform& pt = pipe->transform();
  // The pipe's first child is its anchor and may carry an EnableClimbDown with the offsets for the
  // grip.
  engine::Transform* anchor = pt.child_count() > 0 ? pt.child(0) : nullptr;
  engine::Vec3 offset;
  if (anchor)
    if (auto* hold = anchor->game_object().get<EnableClimbDown>())
      offset = {hold->X_offset, hold->Y_offset, hold->Z_offset};
  setConstraints(game_object(), engine::RigidbodyConstraints::None);
  snapToClimbable(*pipe, anchor ? anchor->position() : pt.position());
  engine::Vec3 at = transform().position();
  // Overrides the x and z of the snap, of which the yaw remains: a pipe at x 4 with an X_offset of
  // -0.3 puts the hero at 3.7. The height is his own plus the offset.
  transform().set_position(
      {pt.position().x + offset.x, at.y + offset.y, pt.position().z + offset.z});
  setConstraints(game_object(), engine::RigidbodyConstraints::FreezeRotation);
  if (anim) anim->set_bool("EnablePipeMovement", true);
  if (PlayerAgent) PlayerAgent->set_enabled(false);
  if (controller) controller->JamJoystick = false;
}

// Lets gravity pull the hero down the pipe; ResetClimbValues ends this state.
void AttackAnimationEventReciever::climbDown() {
  Constants::isClimbingDown = true;
  setGravity(game_object(), true);
}

// The delayed half of letting go of a ladder, also called directly by a new grab that comes too
// early. It leaves the agent alone, as startLadderClimbing has already dealt with it.
void AttackAnimationEventReciever::ResetLadderClimbValues() {
  setGravity(game_object(), false);
  if (PlayerAnim) PlayerAnim->set_float("MoveWithLadder", 0);
  Constants::isWallClimbing = false;
  setConstraints(game_object(), engine::RigidbodyConstraints::FreezeRotation);
  Constants::isladder = false;
}

// The delayed half of letting go of a pipe, where the agent takes over again.
void AttackAnimationEventReciever::ResetClimbValues() {
  setGravity(game_object(), false);
  if (PlayerAnim) PlayerAnim->set_float("MoveWithPipes", 0);
  Constants::isWallClimbing = false;
  Constants::isPipeClimb = false;
  setConstraints(game_object(), engine::RigidbodyConstraints::FreezeRotation);
  if (PlayerAgent) PlayerAgent->set_enabled(true);
  Constants::ladderPipeIncremental += 1;
  if (auto* controller = game_object().get<Controller3DExample>()) controller->enableTorchModule();
  Constants::isClimbingDown = false;
}

void AttackAnimationEventReciever::onLadderDown() {
  if (PlayerAnim) PlayerAnim->set_bool("EnableLadderMovement", true);
}

// The step goes along z, not x: from z 5 to 4.9.
void AttackAnimationEventReciever::addIntoX_E() {
  transform().set_position(transform().position() + engine::Vec3(0, 0, -kStepOff));
}

void AttackAnimationEventReciever::addIntoXFinal_E() {
  transform().set_position(transform().position() + engine::Vec3(0, 0, -kFinalStepOff));
}

// Shares its source with the extinguisher, so changing that clip changes both sounds.
void AttackAnimationEventReciever::climbUpSound_E() {
  if (fire_clear_sound) fire_clear_sound->play();
}

// The two reset methods and onLadderDown are invoked by these names above, so the strings must
// stay in step.
void AttackAnimationEventReciever::registerClimbMethods(
    engine::MethodTable<AttackAnimationEventReciever>& m) {
  m.add("startLadderClimbing", &AttackAnimationEventReciever::startLadderClimbing);
  m.add("startClimbing", &AttackAnimationEventReciever::startClimbing);
  m.add("climbDown", &AttackAnimationEventReciever::climbDown);
  m.add("ResetLadderClimbValues", &AttackAnimationEventReciever::ResetLadderClimbValues);
  m.add("ResetClimbValues", &AttackAnimationEventReciever::ResetClimbValues);
  m.add("onLadderDown", &AttackAnimationEventReciever::onLadderDown);
  m.add("addIntoX_E", &AttackAnimationEventReciever::addIntoX_E);
  m.add("addIntoXFinal_E", &AttackAnimationEventReciever::addIntoXFinal_E);
  m.add("climbUpSound_E", &AttackAnimationEventReciever::climbUpSound_E);
  m.add("onLadderDown_E", &AttackAnimationEventReciever::onLadderDown_E);
}
