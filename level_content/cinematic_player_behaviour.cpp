/*
 * Plays the scene as a chain in which one step books the next, either by a delayed invoke on a
 * method name or by a tween whose completion calls a member. start() opens the chain and runs the
 * ambience routine beside it, so sound and movement keep time separately. A move whose target is
 * missing ends the chain there, because its follow-up is booked on the tween.
 */
#include "level_content/cinematic_player_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level_content/level_ending.h"

namespace {
// Seconds from start() to the first step; the sound swap at 5.5 falls halfway through this wait.
constexpr float kOutOfCell = 11;
constexpr float kFirstAmbience = 5.5f;
}  // namespace

void CinematicPlayerbehaviour::start() {
  start_routine(ambience());
  level_ending::show(CCTV, false);
  invoke("MoveOutOftheJail", kOutOfCell);
}

engine::Routine CinematicPlayerbehaviour::ambience() {
  if (engine::AudioSource* s = envsound1.get()) s->play();
  co_await engine::wait_seconds(kFirstAmbience);
  if (engine::AudioSource* s = envsound1.get()) s->stop();
  if (engine::AudioSource* s = envsound2.get()) s->play();
}

// Serves standing as well as moving: the steps pass 0 to stand, 1 to walk and 5 to run, while
// State stays 1.
void CinematicPlayerbehaviour::walk(float translate) {
  if (engine::Animator* a = anim.get()) {
    a->set_integer("State", 1);
    a->set_float("Translate", translate);
  }
}

// Heads for where the target is at the call; moving the target afterwards does not bend the path.
void CinematicPlayerbehaviour::moveTo(const engine::Ref<engine::GameObject>& to, float seconds,
                                      void (CinematicPlayerbehaviour::*then)()) {
  engine::GameObject* target = to.get();
  if (!target) return;
  engine::Tweens::move(game_object(), target->transform().position(), seconds)
      .set_on_complete([this, then] { (this->*then)(); });
}

void CinematicPlayerbehaviour::MoveOutOftheJail() {
  walk(1);
  moveTo(outsidethejail, 2, &CinematicPlayerbehaviour::idleOutSideThejail);
}

void CinematicPlayerbehaviour::idleOutSideThejail() {
  walk(0);
  invoke("movetowardPoliceman", 2);
}

void CinematicPlayerbehaviour::movetowardPoliceman() {
  walk(1);
  moveTo(PoliceMan, 2, &CinematicPlayerbehaviour::StartAttack);
}

void CinematicPlayerbehaviour::StartAttack() {
  if (engine::Animator* a = anim.get()) {
    a->set_float("Translate", 0);
    a->set_bool("Attacking", true);
    a->set_integer("AttackType", 0);
  }
  // The strike lasts this one second; StopAttack then clears the flag that holds it.
  invoke("StopAttack", 1);
}

void CinematicPlayerbehaviour::StopAttack() {
  level_ending::show(CCTV, true);
  if (engine::Animator* a = anim.get()) a->set_bool("Attacking", false);
  invoke("RunTowardFinalDestination", 1.5f);
}

// With all targets set this begins about 19.5 s after start(): 11 waiting, 2 stepping out, 2 idle,
// 2 walking, 1 striking and 1.5 more.
void CinematicPlayerbehaviour::RunTowardFinalDestination() {
  walk(5);
  moveTo(Finaldestination, 10, &CinematicPlayerbehaviour::ReachedAtFinalDestination);
}

void CinematicPlayerbehaviour::ReachedAtFinalDestination() {
  walk(0);
}
