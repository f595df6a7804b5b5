/*
 * Flies a pooled projectile with one coroutine at a time, either straight ahead or turning onto a
 * target. Both flights move through advance, which sweeps a sphere along the step before moving,
 * so a fast bullet cannot skip over something thin between two frames. A strike or a spent
 * straight range ends in explode, which gives the object back to ObjectPool. onSpawn has to come
 * before fire or startFollowShot, since nothing else here clears the distance counted by the last
 * flight.
 */
#include "modes/tank/bullet.h"

#include "combat/health_controller.h"
#include "core/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void Bullet::onSpawn(bool isPlayer, float damageAmount) {
  isPlayerBullet = isPlayer;
  damage = damageAmount;
  travelledDistance = 0;
}

void Bullet::fire() {
  // A new launch replaces the running one; two routines at once would each move the bullet every
  // frame.
  stopFlights();
  flight_ = start_routine(straightFlight());
}

void Bullet::startFollowShot(engine::GameObject* followTarget, float speed, float followTolerance) {
  X_SPEED = Y_SPEED = speed;
  target = followTarget;
  tolerance = followTolerance;
  stopFlights();
  flight_ = start_routine(followFlight());
}

void Bullet::on_disable() {
  stopFlights();
}

void Bullet::stopFlights() {
  if (flight_.running()) stop_routine(flight_);
  flight_ = {};
}

engine::Routine Bullet::straightFlight() {
  while (true) {
    // The range is tested before the move, so the last step may overshoot: at speed 40 and frames
    // of 0.1 s, steps of 4 reach 32 before the limit of 30 is noticed.
    if (travelledDistance >= shootDistance) {
      explode();
      co_return;
    }
    float step = shootSpeed * world().time().delta_time();
    travelledDistance += step;
    if (advance(step)) co_return;
    co_await engine::next_frame();
  }
}

engine::Routine Bullet::followFlight() {
  while (true) {
    co_await engine::end_of_frame();
    // A target back in its pool is gone as much as a destroyed one.
    engine::GameObject* t = target.get();
    if (!t || !t->active_in_hierarchy()) {
      ObjectPool::Recycle(game_object());
      co_return;
    }
    float dt = world().time().delta_time();
    // The count runs at the speed given to startFollowShot, but the motion below runs at
    // shootSpeed: with 15 and 40, the bullet flies straight for about 0.67 s, some 27 units,
    // before it starts to turn.
    travelledDistance += X_SPEED * dt;
    if (travelledDistance > 10) {
      // Aim at the middle of the target's body, not at its feet on the ground.
      engine::Vec3 aim = t->transform().position();
      if (auto* body = t->get<engine::Collider>(); body && body->is_active_and_enabled())
        aim = body->bounds().center;
      engine::Vec3 to = aim - transform().position();
      // With the aim point on top of the bullet there is no direction to normalize, so the heading
      // stays.
      if (to.sqr_length() > 1e-8f) {
        engine::Quat look = engine::Quat::look_rotation(to.normalized());
        // Turns by a share of the remaining angle: a quarter of it in a frame of 1/60 s.
        transform().set_rotation(engine::slerp(transform().rotation(), look, dt * 15));
      }
    }
    if (advance(shootSpeed * dt)) co_return;
  }
}

bool Bullet::advance(float step) {
  engine::Transform& self = transform();
  engine::Vec3 dir = self.forward();
  engine::Vec3 from = self.position();
  engine::RaycastHit hit;
  auto& physics = world().service<engine::PhysicsWorld>();
  if (step > 0 && physics.sphere_cast(from, hitRadius, dir, step, hit)) {
    engine::GameObject* struck = hit.game_object();
    // The one who fired is never struck by his own shot.
    bool own = struck &&
               (isPlayerBullet ? struck->compare_tag("PlayerTank") || struck->compare_tag("Player")
                               : struck->compare_tag("EnemyBullet"));
    if (struck && !own) {
      // Stops at the point of contact, so that the explosion appears there and not at the end of
      // the step.
      self.set_position(from + dir * hit.distance);
      // The wave's units and gunner have no health component: they take the
      // hit through their damage entry.
      if (auto* health = struck->get_in_parent<HealthController>())
        health->getHitWithDamage(damage, 0, 0);
      else
        struck->send_message("setDamage", damage);
      explode();
      return true;
    }
  }
  self.set_position(from + dir * step);
  return false;
}

void Bullet::explode() {
  if (explosionPrefab) ObjectPool::Spawn(*explosionPrefab, transform().position());
  ObjectPool::Recycle(game_object());
}
