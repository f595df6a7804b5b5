/*
 * Plays the visit as a relay of coroutines and delayed calls, each starting the next. The door
 * routine sends both walkers off and starts meeting, which waits until both have arrived and then
 * plays the punch and the death. The punch also schedules the walk to the hiding place, whose
 * routine finally frees the stick. The flags allowToMove and moveGirlFriendToSafety keep the two
 * waiting loops running, so each is set before its routine starts.
 */
#include "level_content/level3_cinematics.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_content/level_ending.h"
#include "player/controller_3d_example.h"

namespace {

constexpr float kMet = 1;
// Range of the door's y angle, in degrees, that counts as open.
constexpr float kOpenFrom = 105, kOpenTo = 106;

void trigger(const engine::Ref<engine::Animator>& anim, const char* name) {
  if (engine::Animator* a = anim.get()) a->set_trigger(name);
}

void walkTo(const engine::Ref<engine::Animator>& anim,
            const engine::Ref<engine::NavMeshAgent>& agent,
            const engine::Ref<engine::GameObject>& target) {
  trigger(anim, "walk");
  engine::NavMeshAgent* a = agent.get();
  engine::GameObject* t = target.get();
  if (a && t) a->set_destination(t->transform().position());
}

float remaining(const engine::Ref<engine::NavMeshAgent>& agent) {
  engine::NavMeshAgent* a = agent.get();
  // A missing agent counts as arrived, so the waiting loops still end without it.
  return a ? a->remaining_distance() : 0;
}

void setAgent(const engine::Ref<engine::NavMeshAgent>& agent, bool on) {
  if (engine::NavMeshAgent* a = agent.get()) a->set_enabled(on);
}

}  // namespace

void Level3Cinematics::start() {
  invoke("StartCinematics", 1);
}

void Level3Cinematics::say(const char* text) {
  if (engine::Text* t = msg.get()) {
    t->game_object().set_active(true);
    t->text = text;
  }
}

void Level3Cinematics::StartCinematics() {
  // On other levels nothing is scheduled, so the whole chain stays off.
  if (Constants::Selected_Level != kLevel) return;
  say(kVisitorText);
  start_routine(openDoor(kDoorTarget));
}

engine::Routine Level3Cinematics::openDoor(float angle) {
  co_await engine::end_of_frame();
  engine::GameObject* door = cellDoor.get();
  // Without a door the visit ends here, since the walks and the meeting are started further down.
  if (!door) co_return;
  auto* body = door->get<engine::Rigidbody>();
  // Frees the body so that the door can turn; it is frozen again once it reaches the open range.
  if (body) body->constraints = engine::RigidbodyConstraints::None;
  // When false, the sound and the swing are skipped but the visitors still walk in.
  if (lockBool) {
    if (engine::AudioSource* s = doorOpen.get()) {
      s->game_object().set_active(true);
      s->play();
    }
    for (int frame = 0; frame < kDoorFrames && lerpCoBool; ++frame) {
      engine::Vec3 e = door->transform().euler_angles();
      // The 175 target sets the pace rather than the resting place: from 90 with a 0.02 s frame
      // the door turns 0.02 * 85 = 1.7 degrees.
      e.y = engine::mathf::lerp_angle(e.y, angle, world().time().delta_time());
      door->transform().set_euler_angles(e);
      const float y = door->transform().euler_angles().y;
      if (y >= kOpenFrom && y <= kOpenTo) {
        if (body) body->constraints = engine::RigidbodyConstraints::FreezeAll;
        lerpCoBool = false;
      }
      co_await engine::end_of_frame();
    }
  }
  // Rearmed because reaching the open range cleared it, and a later run would otherwise skip the
  // swing.
  lerpCoBool = true;
  co_await engine::wait_seconds(1);
  GirlFriendWalk();
  GuardWalk();
  // Must be set before meeting starts, or its loop would be skipped and the punch would follow
  // without waiting for the walkers.
  allowToMove = true;
  start_routine(meeting());
}

engine::Routine Level3Cinematics::meeting() {
  co_await engine::end_of_frame();
  while (allowToMove) {
    // Both have to be within 1 unit in the same frame; whoever arrives first waits for the other.
    if (CheckGirlFriendTargetDistance() < kMet && CheckGuardTargetDistance() < kMet) {
      setAgent(girlFrindAgent, false);
      setAgent(guardAgent, false);
      GirlFriendIdle();
      GuardIdle();
      allowToMove = false;
    }
    co_await engine::end_of_frame();
  }
  co_await engine::wait_seconds(1);
  GirlFriendPunch();
  // The guard falls 0.8 s after the punch, which leaves time for the blow to land.
  co_await engine::wait_seconds(0.8);
  GuardDeath();
}

void Level3Cinematics::GirlFriendPunch() {
  // Blanks the visitor message but leaves the text object active.
  say(" ");
  engine::GameObject* her = girlFriend.get();
  if (engine::GameObject* him = guard.get(); her && him)
    her->transform().look_at(him->transform().position());
  trigger(girlFrindAnimator, "punch");
  if (engine::AudioSource* s = hitSound.get()) s->play();
  // Runs on its own timer beside meeting, so she leaves 1.2 s after the guard starts to fall.
  invoke("MoveGirlFriendToSafety", 2);
}

void Level3Cinematics::GuardDeath() {
  trigger(guardAnimator, "death");
  // The gun is a separate copy placed where he stands, so it remains when he is destroyed 3 s
  // later.
  if (engine::GameObject* him = guard.get()) {
    if (engine::GameObject* gun = Gun.get())
      world().instantiate(*gun, him->transform().position(), engine::Quat::identity());
  }
  say(kGunText);
  invoke("DestroyGuard", 3);
}

void Level3Cinematics::DestroyGuard() {
  if (engine::GameObject* him = guard.get()) world().destroy(him);
}

void Level3Cinematics::MoveGirlFriendToSafety() {
  trigger(girlFrindAnimator, "walk");
  // meeting switched her agent off, so it is enabled again before it gets a new destination.
  setAgent(girlFrindAgent, true);
  engine::NavMeshAgent* a = girlFrindAgent.get();
  if (engine::GameObject* hide = girlFriendHideTarget.get(); a && hide)
    a->set_destination(hide->transform().position());
  moveGirlFriendToSafety = true;
  start_routine(safety());
}

engine::Routine Level3Cinematics::safety() {
  co_await engine::end_of_frame();
  while (moveGirlFriendToSafety) {
    if (CheckGirlFriendTargetDistance() < kMet) {
      setAgent(girlFrindAgent, false);
      trigger(girlFrindAnimator, "hide");
      moveGirlFriendToSafety = false;
    }
    co_await engine::end_of_frame();
  }
  co_await engine::wait_seconds(1);
  // Control returns only here, 1 s after the hiding loop ends.
  if (Controller3DExample* c = playerController.get()) c->JamJoystick = false;
}

void Level3Cinematics::GirlFriendIdle() {
  trigger(girlFrindAnimator, "idle");
}
void Level3Cinematics::GuardIdle() {
  trigger(guardAnimator, "idle");
}
void Level3Cinematics::GirlFriendWalk() {
  walkTo(girlFrindAnimator, girlFrindAgent, girlFriendTarget);
}
void Level3Cinematics::GuardWalk() {
  walkTo(guardAnimator, guardAgent, guardTarget);
}
// Measures to the agent's current destination, so the same check serves both the meeting place and
// the hiding place.
float Level3Cinematics::CheckGirlFriendTargetDistance() const {
  return remaining(girlFrindAgent);
}
float Level3Cinematics::CheckGuardTargetDistance() const {
  return remaining(guardAgent);
}
