/*
 * Creates the pools at start, then each frame casts the pointer onto a level plane, eases the
 * turret towards that point and handles the shot. Without a main camera the frame is skipped.
 */
#include "modes/tank/turret.h"

#include "core/object_pool.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/ray.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/bullet.h"

void Turret::start() {
  if (!bulletPrefab) return;
  ObjectPool::CreatePool(*bulletPrefab);
  if (auto* b = bulletPrefab->get<Bullet>(); b && b->explosionPrefab)
    ObjectPool::CreatePool(*b->explosionPrefab);
}

void Turret::update() {
  engine::Camera* cam = engine::Camera::main(world());
  if (!cam) return;
  const engine::Input& input = world().service<engine::Input>();
  engine::Ray ray = cam->screen_point_to_ray(input.mouse_position());
  // The plane passes through the turret's own height, so the direction is level and the turret
  // does not tilt.
  engine::Plane ground(engine::Vec3::up(), transform().position());
  float enter = 0;
  if (!ground.raycast(ray, enter)) return;
  engine::Vec3 to = ray.point(enter) - transform().position();
  // A pointer right on the turret gives no direction to normalise; the old rotation stays, but
  // firing still works.
  if (to.sqr_length() > 1e-8f) {
    engine::Quat look = engine::Quat::look_rotation(to.normalized());
    // Turns a share of the remaining angle: at 0.02 seconds a frame, one fifth.
    transform().set_rotation(
        engine::slerp(transform().rotation(), look, world().time().delta_time() * 10));
  }
  if (input.get_mouse_button_down(0) && bulletPrefab) {
    engine::Transform& from = gun ? gun->transform() : transform();
    if (engine::GameObject* shot =
            ObjectPool::Spawn(*bulletPrefab, from.position(), from.rotation()))
      if (auto* b = shot->get<Bullet>()) b->fire();
  }
}
