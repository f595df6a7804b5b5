/*
 * Runs a pooled unit from spawn to return. onSpawn() resets it and starts one of four movement
 * routines, chosen by the mission and by whether the unit has a navigation agent. The
 * StandAndDeliver routines call startFiring() once in range, and the PointAtoB ones end in
 * PABRecycle() at the exit. setDamage() ends a life early: it stops the running routines, calls
 * the derived unit's death hook and starts recycleSelf(). Routines are started and stopped by
 * name, so the strings must match those in register_methods().
 */
#include "modes/wave/enemy_script_old.h"

#include <string>

#include "core/constants.h"
#include "core/methods.h"
#include "core/object_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level_flow/hud_script.h"
#include "modes/wave/lmc.h"
#include "modes/wave/model_animator_script.h"
#include "modes/wave/muzzle_flash.h"
#include "modes/wave/player_script_old.h"

namespace {

void set_collider(engine::GameObject& g, bool on) {
  if (auto* c = g.get<engine::Collider>()) c->set_enabled(on);
}

}  // namespace

void EnemyScript_old::onSpawn(const EnemyDO& record, engine::GameObject* exit) {
  Constants::totalSpawn += 1;
  // The unit works on its own copy, so damage taken from myData.health never reaches the level's
  // shared record.
  myData.copyValues(record);
  // The agent reference, once set, marks these lookups as done, so a reused unit with an agent
  // skips them.
  if (!self) {
    self = game_object().get<engine::NavMeshAgent>();
    if (engine::GameObject* player = Methods::getPlayer()) {
      target = player;
      targetTransform = player;
      playerScript = player->get<PlayerScript_old>();
    }
    if (engine::GameObject* flash = MuzzleFlash.get())
      MuzzleScale = flash->transform().local_scale();
  }
  MAX_HEALTH = myData.health;
  engine::NavMeshAgent* agent = self.get();
  if (agent) {
    agent->speed = myData.moveSpeed;
    // A unit back from its pool walks again; it was stopped where it fired.
    agent->is_stopped = false;
  }
  // From here the reset undoes what the last death left behind: an alive flag that is off, a
  // shortened health bar, a disabled collider and a hidden head.
  isFiring = false;
  isAlive = true;
  if (engine::GameObject* bar = healthBar.get()) bar->transform().set_local_scale({1, 1, 1});
  set_collider(game_object(), true);
  if (engine::GameObject* head = Head.get()) head->set_active(true);
  if (engine::GameObject* h = world().find_with_tag(Constants::T_HUD)) hud = h->get<HudScript>();

  // Without a level record there is no mission to move for.
  switch (LMC::missionType().value_or(static_cast<LevelData::MissionType>(-1))) {
    case LevelData::MissionType::StandAndDeliver:
      if (agent) {
        agent->set_enabled(true);
        // The agent must not halt by itself; the routine decides when the unit is close enough and
        // sets is_stopped.
        agent->stopping_distance = 0;
        // A whole number from 1 to 9 is added to the firing distance, so units of one kind can
        // halt at different ranges. With a stopDistance of 10 and a draw of 4, the unit fires from
        // 14.
        distanceOffset = static_cast<float>(Methods::getRandomNumber(MIN_RAND_STOP, MAX_RAND_STOP));
        if (engine::GameObject* t = target.get()) agent->set_destination(t->transform().position());
        start_routine("SADmoveToTargetNavMesh");
      } else {
        // A limit of 360 degrees lets the unit face the player in one step.
        if (engine::GameObject* t = target.get())
          turnTowards(game_object(), t->transform().position(), 360);
        start_routine("SADmoveToTargetSimple");
      }
      break;
    case LevelData::MissionType::PointAtoB:
      // Only the destination changes to the exit; target still holds the player.
      targetTransform = exit;
      if (agent) {
        agent->set_enabled(true);
        agent->stopping_distance = 0;
        start_routine("PABmoveToTargetNavMesh");
      } else {
        start_routine("PABmoveToTargetSimple");
      }
      break;
  }
  if (auto* anim = animScript.get()) anim->playAnim(ANIMSTATES::Infantry::RUNNING);
  if (isSoldier) chatter();
}

// Roughly one spawn in five passes this draw and speaks.
void EnemyScript_old::chatter() {
  if (Methods::getRandomNumber(100) <= 80) return;
  // With no chatter sounds there is nothing to say.
  const int n = static_cast<int>(randomSoldierSounds.size());
  if (n == 0) return;
  // The last of two or more never plays, as the draw stops short of it.
  const int pick = n == 1 ? 0 : Methods::getRandomNumber(0, n - 1);
  Methods::playSound(randomSoldierSounds[pick].get());
}

// A missing player script does not count as gone; the end of play does, even while the player
// lives.
bool EnemyScript_old::playerGone() const {
  const PlayerScript_old* p = playerScript.get();
  return (p && p->isPlayerDead()) || LMC::gameplayOver;
}

// Chases with the agent, renewing the destination on each pass because the player moves. Once
// firing has begun the distance is no longer measured, so the unit holds its place until the
// player is gone or it dies.
engine::Routine EnemyScript_old::SADmoveToTargetNavMesh() {
  for (;;) {
    co_await engine::end_of_frame();
    if (engine::GameObject* t = target.get()) {
      engine::NavMeshAgent* agent = self.get();
      if (playerGone()) {
        if (isFiring) stopFiring();
        if (agent) agent->is_stopped = true;
        if (auto* anim = animScript.get()) anim->stopAnim();
        co_return;
      }
      if (!isFiring) {
        distance = engine::distance(transform().position(), t->transform().position());
        if (distance <= myData.stopDistance + distanceOffset) {
          if (agent) agent->is_stopped = true;
          startFiring();
        } else if (agent) {
          agent->set_destination(t->transform().position());
        }
      }
    }
    co_await Methods::_sync(*this);
  }
}

// Chases without an agent by steering the transform directly. distanceOffset plays no part here,
// so such units open fire at exactly stopDistance or nearer.
engine::Routine EnemyScript_old::SADmoveToTargetSimple() {
  for (;;) {
    co_await engine::end_of_frame();
    // The sign flips on each pass, so the tiny sideways steps cancel in pairs.
    offsetForShake = -offsetForShake;
    transform().translate({offsetForShake * 0.000001f, 0, 0});
    if (engine::GameObject* t = target.get()) {
      if (playerGone()) {
        if (isFiring) stopFiring();
        co_return;
      }
      const engine::Vec3 at = t->transform().position();
      distance = engine::distance(transform().position(), at);
      const float dt = world().time().delta_time();
      if (distance > myData.stopDistance) {
        engine::Vec3 to = at - transform().position();
        // A near-zero vector has no direction to normalize, so the turn is skipped. Otherwise the
        // slerp covers a share of the remaining angle: with rotationSpeed 2 and a 0.02 s frame, 4
        // percent.
        if (to.sqr_length() > 1e-8f)
          transform().set_rotation(engine::slerp(transform().rotation(),
                                                 engine::Quat::look_rotation(to.normalized()),
                                                 rotationSpeed * dt));
        // The step follows the unit's own forward, not the line to the player, so it moves in a
        // curve until the turn has caught up.
        transform().translate(transform().forward() * (myData.moveSpeed * dt),
                              engine::Space::World);
      } else if (!isFiring) {
        turnTowards(game_object(), at, 360);
        startFiring();
      }
    }
    co_await Methods::_sync(*this);
  }
}

engine::Routine EnemyScript_old::PABmoveToTargetNavMesh() {
  engine::GameObject* exit = targetTransform.get();
  // Measured before the loop because each pass tests the distance from the pass before; a stale
  // value from an earlier life could otherwise end the run at once.
  if (exit) distance = engine::distance(transform().position(), exit->transform().position());
  for (;;) {
    const PlayerScript_old* p = playerScript.get();
    if ((p && p->isPlayerDead()) || !isAlive || LMC::gameplayOver) {
      if (auto* agent = self.get()) agent->is_stopped = true;
      if (auto* anim = animScript.get()) anim->stopAnim();
      co_return;
    }
    co_await engine::end_of_frame();
    exit = targetTransform.get();
    if (exit) {
      if (auto* agent = self.get()) agent->set_destination(exit->transform().position());
      // The test precedes the new measurement, so a unit that comes within 5 units leaves on the
      // following pass.
      if (distance <= EXIT_DISTANCE_OFFSET) {
        PABRecycle();
        co_return;
      }
      distance = engine::distance(transform().position(), exit->transform().position());
    }
    co_await Methods::_sync(*this);
  }
}

// The agentless run to the exit: it turns and steps like SADmoveToTargetSimple(), and uses the
// same one-pass-late exit test as PABmoveToTargetNavMesh().
engine::Routine EnemyScript_old::PABmoveToTargetSimple() {
  engine::GameObject* exit = targetTransform.get();
  if (exit) distance = engine::distance(transform().position(), exit->transform().position());
  for (;;) {
    const PlayerScript_old* p = playerScript.get();
    if ((p && p->isPlayerDead()) || !isAlive || LMC::gameplayOver) {
      if (auto* anim = animScript.get()) anim->stopAnim();
      co_return;
    }
    co_await engine::end_of_frame();
    exit = targetTransform.get();
    if (exit) {
      const float dt = world().time().delta_time();
      engine::Vec3 to = exit->transform().position() - transform().position();
      if (to.sqr_length() > 1e-8f)
        transform().set_rotation(engine::slerp(transform().rotation(),
                                               engine::Quat::look_rotation(to.normalized()),
                                               rotationSpeed * dt));
      transform().translate(transform().forward() * (myData.moveSpeed * dt), engine::Space::World);
      if (distance <= EXIT_DISTANCE_OFFSET) {
        PABRecycle();
        co_return;
      }
      distance = engine::distance(transform().position(), exit->transform().position());
    }
    co_await Methods::_sync(*this);
  }
}

// An escape is not a kill: the count of units in the scene falls, but g_enemyUnitsRemaining does
// not. The object goes back to the pool at once, so callers must end their routine right after
// this.
void EnemyScript_old::PABRecycle() {
  OnEnemyExit.raise();
  LMC::totalEnemyUnitsInScene -= 1;
  ObjectPool::Recycle(game_object());
}

// Arrival needs a remaining distance within the stopping distance, plus either a path or a
// standstill. A unit without an agent never reports it.
bool EnemyScript_old::pathComplete() const {
  const engine::NavMeshAgent* agent = self.get();
  if (!agent) return false;
  return agent->remaining_distance() <= agent->stopping_distance &&
         (agent->has_path() || agent->velocity().sqr_length() == 0);
}

void EnemyScript_old::startFiring() {
  // The hook runs before the first shot, so a derived unit can prepare; the rocket soldier stores
  // his gun's scale in it.
  OnStartingFire();
  isFiring = true;
  start_routine("startFire");
}

void EnemyScript_old::stopFiring() {
  // The flag is set only on an enabled agent, which is why setDamage() calls this before it
  // disables the agent.
  if (auto* agent = self.get(); agent && agent->enabled()) agent->is_stopped = true;
  isFiring = false;
  stop_routine("startFire");
}

// Fires at once and then waits fireRate seconds between shots, so the value is a delay: 0.5 means
// two shots a second. The routine ends by itself when the player is dead or missing.
engine::Routine EnemyScript_old::startFire() {
  for (;;) {
    PlayerScript_old* p = playerScript.get();
    if (!p || p->isPlayerDead()) co_return;
    engine::GameObject* from = firePosition ? firePosition.get() : &game_object();
    // This comes before the ray because it may turn the unit, and the ray can follow the unit's
    // own forward. The effects therefore show for a miss too.
    OnGunFired();
    // Without isRayCastFire every shot counts as a hit, whatever the distance or cover.
    bool hits = true;
    if (isRayCastFire) {
      // The ray starts at firePosition but takes its direction from fireComponent, each falling
      // back to the unit itself. With a stopDistance of 10 it reaches 15.
      engine::GameObject* aim = fireComponent ? fireComponent.get() : &game_object();
      // Anything else in the way takes the shot.
      hits = world().service<engine::PhysicsWorld>().raycast(from->transform().position(),
                                                             aim->transform().forward(),
                                                             myData.stopDistance * 1.5f, hit) &&
             hit.game_object() && hit.game_object()->compare_tag(Constants::T_PLAYER);
    }
    if (hits) {
      p->setDamage(myData.fireDamage);
      p->CalculateEnemyDirection(&transform());
    }
    co_await engine::wait_seconds(myData.fireRate);
  }
}

void EnemyScript_old::OnGunFired() {
  // This switch drops the turn towards the player as well as the flash.
  if (disableFireEffect) return;
  if (engine::GameObject* t = target.get())
    turnTowards(game_object(), t->transform().position(), 360);
  flashMuzzle();
}

void EnemyScript_old::flashMuzzle() {
  flash_muzzle(MuzzleFlash.get(), MuzzleScale, 0.1f);
}

void EnemyScript_old::turnTowards(engine::GameObject& turner, engine::Vec3 at, float degrees) {
  engine::Vec3 to = at - turner.transform().position();
  // Height is ignored so the unit stays upright. A point straight above or below leaves no
  // direction, and the rotation is kept.
  to.y = 0;
  if (to.sqr_length() < 1e-8f) return;
  turner.transform().set_rotation(engine::rotate_towards(
      turner.transform().rotation(), engine::Quat::look_rotation(to.normalized()), degrees));
}

// The resting scale is passed in, not read from the gun, because a shot within 0.3 s of the last
// would find it still squeezed.
void EnemyScript_old::gunRecoil(engine::GameObject* gun, engine::Vec3 base) {
  if (!gun) return;
  gun->transform().set_local_scale({0.7f * base.x, 1.3f * base.y, base.z});
  engine::Tweens::scale(*gun, base, 0.3f);
}

void EnemyScript_old::setEmitting(engine::ParticleEmitter* particles, bool on) {
  if (particles) particles->emit = on;
}

void EnemyScript_old::playDeathAnimation() {
  Methods::playSound(deathSound.get());
}

// Every hit at or below zero health returns true, but the death steps run only once, guarded by
// isAlive.
bool EnemyScript_old::setDamage(float damage) {
  myData.health -= damage;
  if (myData.health > 0) {
    if (engine::GameObject* bar = healthBar.get()) {
      engine::Vec3 s = bar->transform().local_scale();
      // With a MAX_HEALTH of 40, a hit of 10 leaves the bar at 0.75 of its width.
      s.x = myData.health / MAX_HEALTH;
      bar->transform().set_local_scale(s);
    }
    return false;
  }
  // A later hit on a dying unit stops here; otherwise the counters would fall twice and a second
  // recycle would start.
  if (!isAlive) return true;
  LMC::g_enemyUnitsRemaining -= 1;
  const bool pointAtoB = LMC::missionType() == LevelData::MissionType::PointAtoB;
  if (pointAtoB) {
    LMC::totalEnemyUnitsInScene -= 1;
    world().log().debug("Death Recycle : " + std::to_string(LMC::totalEnemyUnitsInScene));
  }
  if (engine::GameObject* head = Head.get()) head->set_active(false);
  isAlive = false;
  set_collider(game_object(), false);
  stopFiring();
  // The name must be picked by the same test onSpawn() used, mission first and then agent, or the
  // movement routine would keep running.
  const bool navigating = static_cast<bool>(self);
  if (pointAtoB)
    stop_routine(navigating ? "PABmoveToTargetNavMesh" : "PABmoveToTargetSimple");
  else
    stop_routine(navigating ? "SADmoveToTargetNavMesh" : "SADmoveToTargetSimple");
  // The disabled agent no longer steers the body, which leaves the height to the tween below and
  // to the derived death animation.
  if (auto* agent = self.get()) agent->set_enabled(false);
  if (deathAnimFix) engine::Tweens::move_y(game_object(), transform().position().y - 0.9f, 1);
  playDeathAnimation();
  start_routine("recycleSelf");
  // Raised last, so listeners find the counters lowered and the unit already marked dead.
  OnEnemyKilled.raise();
  return true;
}

// Leaves the body in the scene for recycleDelay seconds so the death can play out, unlike
// PABRecycle(), which returns it at once.
engine::Routine EnemyScript_old::recycleSelf() {
  co_await engine::wait_seconds(myData.recycleDelay);
  ObjectPool::Recycle(game_object());
}

// The events are static and outlive each unit, so their handlers stay registered until cleared
// here.
void EnemyScript_old::resetStatics() {
  OnEnemyKilled.clear();
  OnEnemyExit.clear();
}
