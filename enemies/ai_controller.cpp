/*
 * Drives a guard through three endless routines that communicate through fields. start runs
 * wakeUp, which gathers references and tuning before it launches the sight tick, the chase tick
 * and the attack loop. A sight pass that finds the hero raises isAlert and isNeedToChase; the
 * chase step acts on these, sets the agent's destination through a delayed startNav and raises
 * isAttacking, which the attack loop polls. Freezing, death and hudOverride are flags tested
 * inside the loops, so the routines go on turning and pick up work again once the flags allow it.
 */
#include "enemies/ai_controller.h"

#include <exception>

#include "combat/fire_controller.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/brain_steps.h"
#include "enemies/cool_down.h"
#include "enemies/enemies_type.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_petrol.h"
#include "enemies/level_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_renderer.h"

namespace {

constexpr float kTick = 0.5f;

}  // namespace

// invoke and start_routine find methods by these strings. startNav, soundDelay, Unfreeze and
// InSight are called that way below, so renaming one means changing its string in both places.
void AIController::register_methods(engine::MethodTable<AIController>& m) {
  m.add("startNav", &AIController::startNav);
  m.add("InSight", &AIController::InSight);
  m.add("soundDelay", &AIController::soundDelay);
  m.add("Unfreeze", &AIController::Unfreeze);
  m.add("freeze", &AIController::freeze);
  m.add("TurnToStatue", &AIController::TurnToStatue);
  m.add("OnAttackStart", &AIController::OnAttackStart);
  m.add("OnAttackEnd", &AIController::OnAttackEnd);
  m.add("StopEnemy", &AIController::StopEnemy);
  m.add("casual_mode_off", &AIController::casual_mode_off);
  m.add("stopRandomAttack", &AIController::stopRandomAttack);
  m.add("lockMovement", &AIController::lockMovement);
  m.add("unLockMovement", &AIController::unLockMovement);
  m.add("CivilianHandsUpEvent", &AIController::CivilianHandsUpEvent);
  m.add("animFireEvent", &AIController::animFireEvent);
  m.add("WaterEffectEnds", &AIController::WaterEffectEnds);
  m.add("StartBloodSpill", &AIController::StartBloodSpill);
  m.add("UpdateAttackStateMachine", &AIController::UpdateAttackStateMachine);
  m.add("MovetoTVposition", &AIController::MovetoTVposition);
  m.add("AttractEnemy", &AIController::AttractEnemy);
  m.add("PlayerIsNear", &AIController::PlayerIsNear);
  m.add("Dodge", &AIController::Dodge);
}

void AIController::start() {
  start_routine(wakeUp());
}

// --- waking up --------------------------------------------------------------

engine::Routine AIController::wakeUp() {
  // Fields written during this first second, PrimaryTarget_Tag among them, still count, because
  // they are read only after it.
  co_await engine::wait_seconds(1);
  auto& obj = game_object();
  if (!enemyType) enemyType = obj.get<EnemiesType>();
  if (!Anim) Anim = obj.get_in_children<engine::Animator>(true);
  // The kind record overwrites the tuning fields, but its is_firing can only switch
  // is_firing_enemy on; a guard already marked as firing stays so.
  if (EnemiesType* kind = enemyType.get()) {
    Acceleration = kind->Acceleration;
    shambleSpeed = kind->Shamble;
    AttackThreshold = kind->AttackThreshHold;
    if (kind->isScientist && Anim) Anim->set_float("isSkeleton", 1);
    if (kind->is_firing) is_firing_enemy = true;
  }

  Target_Tag = PrimaryTarget_Tag;
  player = world().find_with_tag(Target_Tag);
  agent = obj.get<engine::NavMeshAgent>();
  if (agent && enemyType) agent->stopping_distance = enemyType->NavAgentStoppingDistance;
  if (enemyType) isHumanFearingAnimal = enemyType->isHumanFearingAnimal;
  // An idle guard without patrol points walks back to defaultLocation; prevLocation is the base
  // for the first measurement of distance moved.
  defaultLocation = prevLocation = transform().position();

  if (agent) agent->set_enabled(false);
  enemyPetrolController = obj.get<EnemyPetrol>();
  co_await engine::fixed_step();

  if (agent) agent->set_enabled(true);
  if (enemyPetrolController) enemyPetrolController->set_enabled(true);
  start_routine(RandomAttack());
  Constants::enemySound = false;

  const int level = Constants::Selected_Level;
  // A tutorial level makes its guards tutorial guards only until its preference reads 1.
  if ((level == Constants::fightTutorialLevel && PreferenceManager::getFighttutorial() != 1) ||
      (level == Constants::superMoveTutorial && PreferenceManager::getSuperMovetutorial() != 1) ||
      (level == Constants::MagicMoveTutoral && PreferenceManager::getMagicMovetutorial() != 1)) {
    is_tutorial = true;
    showCone(false);
  }

  audio = obj.get<engine::AudioSource>();
  // The ticks start last, so the first sight pass already has its audio source, patrol and target.
  start_routine(sightTick());
  start_routine(chaseTick());
}

// --- sight -------------------------------------------------------------------

engine::Routine AIController::sightTick() {
  for (;;) {
    sightPass();
    co_await engine::wait_seconds(kTick);
  }
}

// Goes from the cheap tests to the single raycast and only then to the reactions. The early
// returns before the ray leave an alert raised earlier standing, so losing sight of the hero does
// not call the guard off.
void AIController::sightPass() {
  if (freezeMe || !lineofsight) return;
  engine::GameObject* target = player.get();
  if (target) {
    DistanceFromPlayer = engine::distance(transform().position(), target->transform().position());
  } else if (!is_firing_enemy) {
    // Without a target only a firing guard goes on, using the distance from an earlier pass; it
    // looks the hero up by name further down.
    return;
  }
  EnemyPetrol* petrol = enemyPetrolController.get();
  if (!petrol) return;
  // The patrol's contact flag or shouldattack counts at any distance, even while the hero sneaks.
  // Otherwise the hero must be nearer than runThreshold: with the default 4, a hero 3 units off is
  // a candidate, but not when sneakMode is 1.
  const bool inVolume = petrol->CollideToPlayer || shouldattack;
  const bool nearInOpen = DistanceFromPlayer < runThreshold && Constants::sneakMode != 1;
  if (!inVolume && !nearInOpen) return;
  if (is_superMoveEnemy || WaitForAttack) return;
  if (!target && is_firing_enemy) {
    player = world().find("player_character");
    target = player.get();
  }
  if (!target || RayCastPositions.empty() || !RayCastPositions[0]) return;

  const engine::Vec3 eye = RayCastPositions[0]->transform().position();
  const engine::Vec3 dir = target->transform().position() + engine::Vec3::up() - eye;
  engine::RaycastHit hit;
  auto& physics = world().service<engine::PhysicsWorld>();
  if (!physics.raycast(eye, dir, RaycastSightDistance, hit)) return;
  // Only the first thing hit counts, so a wall between the eye and the hero ends the pass.
  engine::GameObject* seen = hit.game_object();
  if (!seen || !seen->compare_tag(Constants::MORLUN_TAG_PLAYER)) return;

  // An animal that fears humans flees instead of raising the alert, unless isattackedByHuman is
  // set. isRunningAway goes up before runAway so that later passes cannot start a second flight;
  // remainingDist lowers it.
  if (isHumanFearingAnimal && !isattackedByHuman && !isRunningAway) {
    isRunningAway = true;
    petrol->CollideToPlayer = false;
    runAway();
    return;
  }
  if (isRunningAway) return;

  const int level = Constants::Selected_Level;
  const bool tutorialColourLock =
      level == Constants::superMoveTutorial || level == Constants::MagicMoveTutoral;
  if (is_firing_enemy || !tutorialColourLock) colourCone(0.4f);
  isAlert = true;
  if (is_firing_enemy) {
    auto* health = game_object().get<HealthController>();
    // The latch is set even when no CoolDown object is found, so later passes do not repeat the
    // search.
    if (health && health->isInCircle && !isCoolDownTriggered) {
      isCoolDownTriggered = true;
      if (auto* meter = world().find_object_of_type<CoolDown>()) meter->TempUp_fn();
    }
  }
  enemyAlert = true;
  // A tutorial guard is alert by now, but it leaves before the cry and with the chase switched
  // off.
  if (is_tutorial) {
    isNeedToChase = false;
    return;
  }
  // One cry at a time in the whole scene, and each guard cries once.
  if (!Constants::enemySound && !onceplayed && holdSound && audio && Constants::isContinuePressed) {
    // onceplayed silences this guard from now on, while enemySound holds back the other guards
    // until soundDelay clears it 2 s later.
    onceplayed = true;
    Constants::enemySound = true;
    if (is_firing_enemy) {
      const float pitch = audio->pitch();
      audio->set_pitch(hold_pitch);
      audio->play_one_shot(holdSound);
      audio->set_pitch(pitch);
    } else {
      audio->play_one_shot(holdSound);
    }
    invoke("soundDelay", 2);
  }
  isNeedToChase = true;
}

void AIController::soundDelay() {
  Constants::enemySound = false;
}

// --- chase ---------------------------------------------------------------------

engine::Routine AIController::chaseTick() {
  for (;;) {
    // This test comes first, so the activation timer also stands still while the guard is frozen.
    if (freezeMe) {
      co_await engine::wait_seconds(kTick);
      continue;
    }
    // Adds up frame time until it passes ActivateAfter. With the default 0 the first test, 0 <= 0,
    // still holds, so chase work begins a frame later at the earliest.
    if (timer <= ActivateAfter) {
      timer += world().time().delta_time();
      co_await engine::next_frame();
      continue;
    }
    // A hit reaction that ends after the death would clear hudOverride again;
    // isDead keeps a dead guard from chasing all the same.
    if (!hudOverride && !isDead && isEnabled) {
      // A guard whose primary target is not the hero chooses the nearer of the two again on each
      // round, before the step uses player.
      if (PrimaryTarget_Tag != Constants::MORLUN_TAG_PLAYER) resetTarget();
      if (isNeedToChase) chaseStep();
      if (casual_mode && casual_mode_initiated) {
        MoveToTv();
        // Lowered after the call, so one request starts the walk to the TV once and not on every
        // round.
        casual_mode_initiated = false;
      }
    }
    co_await engine::wait_seconds(kTick);
  }
}

// Sets the pace from the distance, then sends an unalerted guard without patrol points home or
// advances an alerted one. The walk toward the target is only requested here; startNav sets that
// destination.
void AIController::chaseStep() {
  // A failing step is dropped whole: the next tick tries again.
  try {
    engine::GameObject* target = player.get();
    if (!target) return;
    const engine::Vec3 here = transform().position();
    DistanceFromPlayer = engine::distance(here, target->transform().position());
    const float moved = engine::distance(here, prevLocation);
    prevLocation = here;

    engine::Animator* anim = Anim.get();
    engine::NavMeshAgent* nav = agent.get();
    if (DistanceFromPlayer <= SneakThreshHold) {
      if (anim) anim->set_bool("SneakMode", true);
      if (nav) nav->speed = 0.5f;
    } else if (nav) {
      if (anim) anim->set_bool("SneakMode", false);
      nav->acceleration = Acceleration;
      nav->speed = shambleSpeed;
    }

    EnemyPetrol* petrol = enemyPetrolController.get();
    const bool hasPoints = petrol && !petrol->points.empty();
    if (DistanceFromPlayer > runThreshold && !isAlert && !hasPoints) {
      stopAttack();
      if (auto* a = usableAgent(agent)) a->set_destination(defaultLocation);
      if (anim) anim->set_float("Translate", 0);
    }

    if (DistanceFromPlayer <= runThreshold || isAlert) {
      // Coming within runThreshold once is enough: afterwards this branch runs at any distance for
      // as long as isAlert stays set.
      isAlert = true;
      if (lineofsight && lineofsight->active_self() &&
          Constants::Selected_Level != Constants::superMoveTutorial)
        colourCone(0.1f);
      turnToward(target->transform().position());

      // Decisions fall on intervals 0, 5, 10 and so on, about every 2.5 s at half a second a step.
      // In between the guard only turns and walks.
      if (interval % 5 == 0) {
        auto* dodge = game_object().get<EnemyController>();
        if (DistanceFromPlayer <= AttackThreshold) {
          if (dodge) dodge->isInsideDodgeArea = true;
          if (Constants::isAttackStart && SmartEnemy && world().random().range(0, 10) >= 6) {
            Dodge();
          } else {
            // Starts no blow itself; the attack loop sees the flag on its next round.
            isAttacking = true;
            if (anim) anim->set_float("Translate", moved);
          }
        } else if (OnPlayerDetectedLevelFail) {
          if (!catchPending_) start_routine("InSight");
        } else {
          if (dodge) dodge->isInsideDodgeArea = false;
          stopAttack();
          isAttacking = false;
          if (anim) anim->set_float("Translate", 1);
        }
      }
      // Due well before the next step, 0.5 s away, so each alerted step gets a fresh destination.
      invoke("startNav", 0.2f);
    }
    // Not reached when the step has no target or throws, so a decision that was due stays due on
    // the next tick.
    ++interval;
  } catch (const std::exception& e) {
    world().log().debug(game_object().name() + ": chase step: " + e.what());
  }
}

void AIController::startNav() {
  engine::NavMeshAgent* nav = usableAgent(agent);
  // Tested here and not when the call was scheduled, because any of this may have changed in the
  // 0.2 s between.
  if (!nav || lockEnemyMovement || Constants::isLevelComplete || !player) return;
  nav->set_destination(player->transform().position());
  // Replaces the value the chase step set with a random one, from 1 up to 8 at the default
  // Acceleration.
  nav->acceleration = world().random().range(1.0f, Acceleration);
  if (Anim) Anim->set_bool("IsAngry", false);
}

bool AIController::canCatch() const {
  // hudOverride is no reason to let the hero go: a punch holds it for the
  // moment of the hit reaction, and the game over that stands every guard
  // down also ends the level, which levelStillRunning sees.
  if (isDead || freezeMe) return false;
  // The health component keeps its own record of death, so a guard counts as alive only if neither
  // it nor isDead says otherwise.
  if (auto* health = game_object().get<HealthController>(); health && health->isDead())
    return false;
  return levelStillRunning(world());
}

engine::Routine AIController::InSight() {
  catchPending_ = true;
  co_await engine::wait_seconds(1);
  // Cleared before the test, so a refused catch leaves a later decision free to start another.
  catchPending_ = false;
  // The level may have been won or lost, or this guard killed or frozen
  // meanwhile: a late catch must not turn that into a loss.
  if (!canCatch()) co_return;
  catchTheHero(world(), player.get());
}

void AIController::resetTarget() {
  engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (!hero) {
    world().log().debug(game_object().name() + ": resetTarget: no hero");
    return;
  }
  const engine::Vec3 here = transform().position();
  const float d1 = engine::distance(here, hero->transform().position());
  engine::GameObject* primary = world().find_with_tag(PrimaryTarget_Tag);
  // A missing primary target counts as 1e7 units away, which lets the hero win. At equal distances
  // the primary target is kept.
  const float d2 = primary ? engine::distance(here, primary->transform().position()) : 1e7f;
  if (d1 < d2) {
    Target_Tag = Constants::MORLUN_TAG_PLAYER;
    player = hero;
  } else if (primary) {
    Target_Tag = PrimaryTarget_Tag;
    player = primary;
  }
}

void AIController::turnToward(engine::Vec3 target) {
  turnTowardSlowly(transform(), target, world().time().delta_time());
}

// --- attacks -------------------------------------------------------------------

engine::Routine AIController::RandomAttack() {
  for (;;) {
    // The flag is polled, so an attack can begin up to 2 s after isAttacking is set, and an idle
    // guard goes on pausing and looking again.
    if (isAttacking && !isDead) {
      engine::Animator* anim = Anim.get();
      switch (type) {
        case animationType::fire:
          if (auto* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER)) {
            // A firing guard snaps round to the hero at once, even if player points at another
            // target. A near-zero offset has no direction, so the old rotation stays.
            engine::Vec3 look = hero->transform().position() - transform().position();
            if (look.sqr_length() > 1e-8f)
              transform().set_rotation(engine::Quat::look_rotation(look));
          }
          if (anim) anim->set_trigger("TriggerAttack2");
          if (FireController* gun = fireController.get()) {
            gun->fireBullets();
            if (gun->firingSound) gun->firingSound->mute = true;
          }
          break;
        case animationType::sword:
          if (anim) anim->set_trigger("sword");
          break;
        case animationType::stoneAge:
          if (anim) anim->set_trigger("stoneAge");
          break;
        case animationType::Spear:
          if (anim) anim->set_trigger("spear");
          break;
        case animationType::rod:
        case animationType::club:
          if (anim) anim->set_trigger("TriggerAttack1");
          break;
        case animationType::Animal:
          if (anim) anim->set_trigger("animalAttack");
          break;
      }
      // Picks the variant for this blow and hands it to the animator; the field itself is back at
      // 0 during the pause.
      attackID = world().random().range(0, 2);
      if (anim) {
        anim->set_bool("Attacking", true);
        anim->set_float("AttackID", static_cast<float>(attackID));
      }
    }
    attackID = 0;
    co_await engine::wait_seconds(world().random().range(0.0f, 2.0f));
  }
}

// Stops the animation only: while isAttacking stays set, the attack loop strikes again.
// stopRandomAttack clears both.
void AIController::stopAttack() {
  attackID = 0;
  if (Anim) Anim->set_bool("Attacking", false);
}

void AIController::stopRandomAttack() {
  isAttacking = false;
  stopAttack();
}

void AIController::Dodge() {
  // isDadge drops before the routine starts and comes back after one second, so calls in between
  // do nothing.
  if (!isDadge) return;
  isDadge = false;
  start_routine(PlayDodge());
}

engine::Routine AIController::PlayDodge() {
  if (Anim) Anim->set_trigger("Dodge");
  co_await engine::wait_seconds(1);
  isDadge = true;
}

// --- running away ------------------------------------------------------------

void AIController::runAway() {
  // The copy passes to remainingDist, which destroys it at the end. Without a runawayDest the
  // routine gets null: it sets no destination, but waits just as long and still clears
  // isRunningAway.
  engine::GameObject* dest = runawayDest.get();
  engine::GameObject* copy = nullptr;
  if (dest)
    copy = world().instantiate(*dest, dest->transform().position(), dest->transform().rotation());
  start_routine(remainingDist(copy));
}

engine::Routine AIController::remainingDist(engine::Ref<engine::GameObject> dest) {
  co_await engine::wait_seconds(kTick);
  // Each round is two waits of half a second, so a draw of 4 keeps the guard fleeing for 4 s after
  // the first half second.
  const int rounds = world().random().range(4, 8);
  const float d = dest ? engine::distance(transform().position(), dest->transform().position()) : 0;
  for (int i = 0; i < rounds; ++i) {
    for (int half = 0; half < 2; ++half) {
      if (auto* nav = usableAgent(agent); nav && dest) {
        if (Anim) Anim->set_float("Translate", d);
        nav->set_destination(dest->transform().position());
      }
      co_await engine::wait_seconds(kTick);
    }
  }
  isRunningAway = false;
  if (Anim) Anim->set_float("Translate", 0);
  if (engine::NavMeshAgent* nav = agent.get()) {
    // Switching the agent off and on drops the path to the hiding place.
    nav->set_enabled(false);
    nav->set_enabled(true);
  }
  if (dest) world().destroy(dest.get());
}

// --- freezing ----------------------------------------------------------------

void AIController::freeze() {
  // A guard already frozen ignores a further freeze, so no second Unfreeze is queued.
  if (is_freezeLock) return;
  TurnToStatue();
  // Level 20 keeps its frozen guards frozen.
  if (Constants::Selected_Level != 20) invoke("Unfreeze", unfreezeTime);
  // Particle and muting go together: if either reference is missing, neither is touched.
  if (freezeParticle && enemyVocal) {
    freezeParticle->set_active(true);
    enemyVocal->mute = true;
  }
}

// Schedules no Unfreeze, so when it is called directly the guard stays frozen until something else
// calls that. The health component has its own freeze flag, which must change along with this one.
void AIController::TurnToStatue() {
  is_freezeLock = true;
  freezeMe = true;
  if (auto* health = game_object().get<HealthController>()) health->freezeMe = true;
  if (Anim) Anim->set_enabled(false);
  if (agent) agent->set_enabled(false);
  showCone(false);
}

void AIController::Unfreeze() {
  freezeMe = false;
  if (auto* health = game_object().get<HealthController>()) health->freezeMe = false;
  if (Anim) Anim->set_enabled(true);
  if (agent) agent->set_enabled(true);
  showCone(true);
  // Releasing the lock is what lets the next freeze take effect.
  is_freezeLock = false;
  if (freezeParticle && enemyVocal) {
    freezeParticle->set_active(false);
    enemyVocal->mute = false;
  }
}

// --- small operations --------------------------------------------------------

void AIController::StopEnemy() {
  // Only the animation value drops; the agent keeps the destination it has.
  if (Anim) Anim->set_float("Translate", 0);
}

void AIController::lockMovement() {
  // Only animals can be locked. The lock makes startNav return early, but a path already set goes
  // on.
  if (type == animationType::Animal) lockEnemyMovement = true;
}

void AIController::CivilianHandsUpEvent() {
  if (Anim) Anim->set_integer("civilianAlert", 0);
}

void AIController::PlayerIsNear() {
  if (auto* nav = usableAgent(agent); nav && player)
    nav->set_destination(player->transform().position());
}

void AIController::MovetoTVposition() {
  // Leaves a request that the next active chase round carries out. casual_mode stays on after
  // that, until casual_mode_off.
  casual_mode = true;
  casual_mode_initiated = true;
}

void AIController::MoveToTv() {
  const engine::Vec3 here = transform().position();
  // prevLocation is shared with the chase step, so a call here also moves the base of that step's
  // next measurement.
  const float moved = engine::distance(here, prevLocation);
  prevLocation = here;
  if (Anim) Anim->set_bool("SneakMode", true);
  if (agent) agent->speed = 1;
  if (!TVposition) return;
  const engine::Vec3 tv = TVposition->transform().position();
  if (auto* nav = usableAgent(agent)) nav->set_destination(tv);
  turnToward(tv);
  if (interval % 10 == 0 && Anim) Anim->set_float("Translate", moved);
  ++interval;
}

void AIController::UpdateScale(float distance) {
  scaleSightCone(lineofsight.get(), distance, minimumDistance, maximumDistance,
                 minimumDistanceScale, maximumDistanceScale);
}

void AIController::showCone(bool shown) {
  if (lineofsight) lineofsight->set_active(shown);
}

// The cone is always tinted red and only the alpha varies: 0.4 from a sight pass, 0.1 from a chase
// step, so whichever ran last decides.
void AIController::colourCone(float alpha) {
  if (!lineofsight) return;
  if (auto* sprite = lineofsight->get<engine::SpriteRenderer>()) sprite->color = {1, 0, 0, alpha};
}
