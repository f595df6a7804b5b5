/*
 * Runs one dragon through ground life, swoops, hits, alerts and death. On the ground, update()
 * opens an attack once the player is near; in the air, DiveStart(), StartAttack() and DiveEnd()
 * are the steps of a swoop. Shots and alerts meet in react(), which picks between take-off,
 * flight, chase and a delayed attack. A blow lands through PlayerHit(), which sets the global
 * game-over flag. The flags carry state between routines, so code that stops a routine must leave
 * them fit for the next step.
 */
#include "modes/dragon_hunt/dragon_controller.h"

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "menus/services/play_services_manager.h"
#include "modes/dragon_hunt/dragons_scene_behaviour.h"

void DragonController::register_methods(engine::MethodTable<DragonController>& m) {
  m.add("GotHit", &DragonController::GotHit);
  m.add("DiveStart", &DragonController::DiveStart);
  m.add("DiveEnd", &DragonController::DiveEnd);
  m.add("StartAttack", &DragonController::StartAttack);
  m.add("PlayDeathAnim", &DragonController::PlayDeathAnim);
  m.add("FallingHitGround", &DragonController::FallingHitGround);
  m.add("PlayerHit", &DragonController::PlayerHit);
  // DiveEnd() invokes this one by its string, so the name must match there.
  m.add("WaitAfterAttack", &DragonController::WaitAfterAttack);
  m.add("GotAlerted", &DragonController::GotAlerted);
  m.add("idle", &DragonController::idle);
  m.add("randomMoveGround", &DragonController::randomMoveGround);
  m.add("AttackAfterDelay", &DragonController::AttackAfterDelay);
  m.add("groundToAirTransition", &DragonController::groundToAirTransition);
}

// --- helpers ---------------------------------------------------------------------------------

void DragonController::trigger(const char* name) {
  if (engine::Animator* a = anim.get()) a->set_trigger(name);
}

void DragonController::sound(const char* name) {
  Methods::playSound(Constants::getAudioFromContainer(name));
}

void DragonController::stopFire() {
  if (engine::ParticleSystem* f = fire.get()) f->stop();
}

void DragonController::setOwnAnimator(bool on) {
  if (auto* a = game_object().get<engine::Animator>()) a->set_enabled(on);
}

engine::NavMeshAgent* DragonController::agent() const {
  return game_object().get<engine::NavMeshAgent>();
}

engine::Vec3 DragonController::playerPosition() const {
  if (engine::GameObject* p = player.get()) return p->transform().position();
  // Without a player this is the dragon's own position, so a chase leads nowhere.
  return transform().position();
}

float DragonController::distanceToPlayer() const {
  // Without a player the distance is huge, which keeps update() from attacking. Measuring from
  // playerPosition() instead would give 0 and start an attack.
  if (!player.get()) return 1e9f;
  return (playerPosition() - transform().position()).length();
}

void DragonController::slowMotion(float delay, float length) {
  if (DragonsSceneBehaviour* c = mainController.get()) c->StartSlowMotion(delay, length);
}

// --- lifecycle -------------------------------------------------------------------------------

void DragonController::awake() {
  if (isGrounded) {
    // Stays off while the dragon is on the ground; groundToAirTransition() turns it on after the
    // climb.
    setOwnAnimator(false);
    if (engine::Animator* a = anim.get()) a->play("idle");
  }
  if (engine::ParticleSystem* f = fire.get()) f->pause();
}

void DragonController::start() {
  mainController = world().find_object_of_type<DragonsSceneBehaviour>();
  if (DragonsSceneBehaviour* c = mainController.get()) c->RegisterDragon(this);
  player = world().find_with_tag("Player");
  lastPos = transform().position();
  if (isGrounded) {
    start_routine(idle());
    // Read once, at the start: a dragon that starts before the store tutorial was shown does not
    // wander.
    if (PreferenceManager::getStoreTutorialShown()) start_routine(randomMoveGround());
  }
}

void DragonController::update() {
  if (isDead) return;
  const engine::Vec3 now = transform().position();
  if (isGrounded) {
    // The threshold is a speed, scaled by the frame time to match the distance moved in one frame:
    // a threshold of 2 in a 0.02 s frame asks for more than 0.04 units.
    if (engine::Animator* a = anim.get())
      a->set_bool("IsWalking",
                  (now - lastPos).length() > walkThreshold * world().time().delta_time());
    // GroundAttack() sets canHit, so the attack is not opened again on the next frame.
    if (!canHit && distanceToPlayer() < groundDistanceFromPlayerLim) {
      if (engine::NavMeshAgent* nav = agent()) nav->set_enabled(false);
      slowMotion(0, 0.5f);
      GroundAttack();
    }
  }
  lastPos = now;
}

// --- ground life -------------------------------------------------------------------------------

engine::Routine DragonController::idle() {
  while (isGrounded && !isAttacking && !isDead) {
    co_await engine::wait_seconds(world().random().range(5.0f, 15.0f));
    // Tested again because the dragon may have taken off, attacked or died during the wait.
    if (!isGrounded || isAttacking || isDead) break;
    if (world().random().range(0.0f, 100.0f) > 50) {
      trigger("GroundIdle1");
      sound(Constants::Sound_DragonIdle.c_str());
    } else {
      trigger("GroundIdle2");
      sound(Constants::Sound_DragonScream.c_str());
    }
  }
}

engine::Routine DragonController::randomMoveGround() {
  co_await engine::wait_seconds(startMoveDelay);
  while (isGrounded && !isAttacking) {
    // An attack opened by update() disables the agent without setting isAttacking, so this loop
    // may still be running; the test then skips the move.
    if (engine::NavMeshAgent* nav = agent(); nav && nav->enabled()) {
      nav->reset_path();
      nav->set_destination(transform().position() +
                           transform().forward() * world().random().range(50.0f, 80.0f));
    }
    co_await engine::wait_seconds(world().random().range(10.0f, 30.0f));
  }
}

void DragonController::GroundAttack() {
  // Marks an attack as begun. While isAttacking is also set, react() answers a further hit by
  // putting the attack off.
  canHit = true;
  if (isFireBreather) {
    trigger("GroundBreath");
    start_routine(dragonBreath(2, 0.5f));
  } else {
    trigger(world().random().range(0.0f, 100.0f) > 50 ? "GroundAttack1" : "GroundAttack2");
    start_routine(attackHitAfterDelay(1));
    sound(Constants::Sound_DragonClaw.c_str());
  }
}

engine::Routine DragonController::dragonBreath(float duration, float delay) {
  // With a duration of 2 and a delay of 0.5 the flames start at half a second and the blow lands
  // at 2.5. Stopping the routine before then prevents the blow, but the flames need their own
  // stopFire().
  co_await engine::wait_seconds(delay);
  if (engine::ParticleSystem* f = fire.get()) f->play();
  sound(Constants::Sound_DragonFire.c_str());
  co_await engine::wait_seconds(duration);
  if (DragonsSceneBehaviour* c = mainController.get())
    c->requestAchievement(PlayServicesManager::A_FIRST_ROAST);
  else
    PlayServicesManager::UnlockAchievement(PlayServicesManager::A_FIRST_ROAST);
  PlayerHit();
  stopFire();
}

engine::Routine DragonController::attackHitAfterDelay(float delay) {
  co_await engine::wait_seconds(delay);
  PlayerHit();
}

void DragonController::PlayerHit() {
  // isHit means a shot has spoiled the swoop, so its blow does nothing.
  if (isDead || isHit) return;
  // Once the hunt has ended its outcome stands.
  if (DragonsSceneBehaviour* c = mainController.get(); c && c->huntOver()) return;
  Constants::isGameOver = true;
}

// --- the swoop -------------------------------------------------------------------------------

void DragonController::DiveStart() {
  if (isDead) return;
  Constants::FlyingDragonAttackStart = true;
  trigger("SwoopStart");
  slowMotion(2, 0.5f);
  // A shot from before the dive must not spoil this one.
  isHit = false;
}

void DragonController::StartAttack() {
  if (isDead || !anim.get()) return;
  Constants::isDeadByBite = true;
  if (!isFireBreather) {
    start_routine(AttackAfterDelay());
  } else {
    // Tells airReaction() that there are flames and a breath routine to stop.
    isFirring = true;
    trigger("FlyBreath");
    start_routine(dragonBreath(2, 0.5f));
  }
}

engine::Routine DragonController::AttackAfterDelay() {
  // Plays the bite one second in and deals no blow itself, unlike dragonBreath(), which calls
  // PlayerHit().
  co_await engine::wait_seconds(1);
  trigger("FlyAttack");
}

void DragonController::DiveEnd() {
  if (isDead) return;
  trigger("SwoopEnd");
  isHit = false;
  isFirring = false;
  // The controller stops waiting at once, but this dragon is ready for another turn only after
  // delayAfterAttack.
  if (DragonsSceneBehaviour* c = mainController.get()) c->waitingForAttackEnd = false;
  invoke("WaitAfterAttack", delayAfterAttack);
}

void DragonController::WaitAfterAttack() {
  if (isDead) return;
  isBackInAir = true;
}

// --- hits and alerts ---------------------------------------------------------------------------

void DragonController::GotHit() {
  if (isDead) return;
  if (!isAlert) {
    // Set before AlertAll(), so an alert that comes back to this dragon is ignored by
    // AlertDragon(). Later hits skip the alert and only react.
    isAlert = true;
    if (DragonsSceneBehaviour* c = mainController.get()) c->AlertAll(this);
  }
  react(true);
}

void DragonController::GotAlerted() {
  if (isDead) return;
  react(false);
}

// A shot and an alert move a dragon the same way; only a shot shows (the
// flinch), spoils swoops, tells the tutorial of a charge and lets a shot
// chase go on after half a second instead of five.
void DragonController::react(bool shot) {
  engine::NavMeshAgent* nav = agent();
  auto flinch = [&] {
    if (shot) trigger("GroundGotHit");
  };
  // The order of the cases matters: take-off comes first, then flight, then runners, and the rest
  // chase or attack. isGrounded is cleared at once, so a second hit during take-off goes to the
  // air branch and does not launch another. Old routines are stopped before the new one starts, or
  // it would be stopped with them.
  if (isGroundToAir && isGrounded) {
    isGrounded = false;
    stop_all_routines();
    start_routine(groundToAirTransition());
    return;
  }
  if (!isGrounded) {
    if (shot) airReaction();
    return;
  }
  if (isRunner) {
    flinch();
    // A runner flees once; further shots only make it flinch.
    if (isRunningAway) return;
    stop_all_routines();
    isRunningAway = true;
    if (nav) {
      nav->reset_path();
      if (PreferenceManager::getGameTutorialShowin())
        if (engine::GameObject* to = runAwayPos.get())
          nav->set_destination(to->transform().position());
    }
    return;
  }
  // First reaction: head for where the player stands now. update() opens the attack when the
  // distance drops below the limit.
  if (!isAttacking) {
    isAttacking = true;
    flinch();
    if (shot) Constants::FireDragonAttackStart = true;
    if (nav) {
      nav->reset_path();
      nav->set_destination(playerPosition());
    }
  } else if (canHit) {
    // The attack has begun, so its pending blow is cancelled and a new attack is set for five
    // seconds later. Another hit in that time starts the five seconds again.
    stopFire();
    stop_all_routines();
    start_routine(GroundAttackAfterDelay(5));
    slowMotion(0, 0.5f);
    flinch();
  } else {
    flinch();
    if (nav) nav->reset_path();
    // Still on the way to the player: the path is dropped and taken up again after the delay.
    start_routine(RestartMovingAfterDelay(shot ? 0.5f : 5.0f, nav));
  }
}

void DragonController::airReaction() {
  if (isRunner) {
    // A flying runner already in flight from the player ignores the shot and leaves the others'
    // swoops alone.
    if (isRunningAway) return;
    stop_all_routines();
    isRunningAway = true;
    setOwnAnimator(false);
    engine::Tweens::move(game_object(), transform().position() + transform().forward() * 10000.0f,
                         4);
  }
  // A shot at any flying dragon spoils every swoop under way.
  if (DragonsSceneBehaviour* c = mainController.get()) {
    for (const auto& ref : c->dragons) {
      DragonController* d = ref.get();
      if (!d || d->isGrounded) continue;
      // Enough to void a bite, since PlayerHit() checks it. A breath is also cut short, flames and
      // routine both.
      d->isHit = true;
      if (d->isFirring) {
        d->stopFire();
        d->stop_all_routines();
      }
    }
  }
}

void DragonController::AlertDragon(DragonController* /*source*/) {
  // A dragon that was shot or alerted before is already on the move, so a further alert changes
  // nothing.
  if (isDead || isAlert) return;
  isAlert = true;
  GotAlerted();
}

engine::Routine DragonController::GroundAttackAfterDelay(float delay) {
  co_await engine::wait_seconds(delay);
  isAttacking = true;
  GroundAttack();
}

engine::Routine DragonController::RestartMovingAfterDelay(float delay, engine::NavMeshAgent* nav) {
  // Held by handle because the agent may be destroyed during the wait. The player's position is
  // read afterwards, so the chase aims at where the player is by then.
  engine::Ref<engine::NavMeshAgent> kept(nav);
  co_await engine::wait_seconds(delay);
  if (engine::NavMeshAgent* a = kept.get()) {
    a->reset_path();
    a->set_destination(playerPosition());
  }
}

engine::Routine DragonController::groundToAirTransition() {
  // Not ready for an attack turn until it is up in the air.
  isBackInAir = false;
  // The take-off lasts this delay plus seven seconds: with a delay of 1, flight begins at 1, the
  // climb at 3, and the dragon is ready at 8.
  co_await engine::wait_seconds(groundToAirTransitionDelay);
  if (engine::Animator* a = anim.get()) a->play("flyBegin");
  // Removed before the tweens lift the dragon; the code that asks for the agent later copes with
  // null.
  if (engine::NavMeshAgent* nav = agent()) world().destroy(nav);
  co_await engine::wait_seconds(2);
  engine::Tweens::move_local(game_object(), flightPos, 5);
  engine::Tweens::rotate_local(game_object(), engine::Vec3{0, 0, 0}, 4);
  co_await engine::wait_seconds(5);
  // Back on only when the five-second climb is over.
  setOwnAnimator(true);
  isBackInAir = true;
}

// --- death -------------------------------------------------------------------------------------

void DragonController::PlayDeathAnim() {
  // A dragon dies once; a second death would count a second kill.
  if (isDead) return;
  if (DragonsSceneBehaviour* c = mainController.get()) c->OnDragonDeath();
  // Drops pending blows, delayed attacks and the invoked WaitAfterAttack(), so none of them acts
  // for a dead dragon.
  stop_all_routines();
  cancel_invoke();
  if (engine::Animator* a = anim.get()) a->set_bool("IsDead", true);
  if (isGrounded) {
    trigger("GroundDie");
    if (engine::NavMeshAgent* nav = agent()) nav->set_enabled(false);
  } else {
    trigger("FallDown");
    // DiveEnd() returns early for a dead dragon, so the controller's wait for the swoop has to be
    // ended here.
    if (DragonsSceneBehaviour* c = mainController.get()) c->waitingForAttackEnd = false;
  }
  stopFire();
  isDead = true;
}

void DragonController::FallingHitGround() {
  // Follows the "FallDown" of an airborne death, so it runs with isDead set and does not test it.
  trigger("HitGround");
  setOwnAnimator(false);
}
