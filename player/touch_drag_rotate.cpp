/*
 * Adds an idle torque on every update and a drag torque while isClicked is set. The base class's
 * late_update delivers the touch callbacks: a start on this object's own collider sets isClicked,
 * moves then turn the body, and the end releases it.
 */
#include "player/touch_drag_rotate.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void TouchDragRotate::update() {
  if (engine::Rigidbody* rb = targetRigidBody.get())
    rb->add_torque({0, idleRotation * world().time().delta_time(), 0});
}

void TouchDragRotate::OnTouchStart(engine::Vec3 tapPosition, ScreenTouchType) {
  engine::Camera* c = cam.get();
  engine::Collider* own = game_object().get<engine::Collider>();
  // A missing or disabled collider means the touch cannot begin a drag.
  if (!c || !own || !own->enabled()) return;
  engine::Ray ray = c->screen_point_to_ray(tapPosition);
  // Against its own collider only: the nearest hit that is this object's.
  for (const engine::RaycastHit& h : world().service<engine::PhysicsWorld>().raycast_all(
           ray.origin, ray.direction, 100000000.0f, engine::kAllLayers))
    if (h.collider == own) {
      orignalPosition = transform().position();
      isClicked = true;
      // Off for the length of the drag, so rays pass through it; OnTouchEnd must turn it back on
      // or no later touch could start.
      own->set_enabled(false);
      return;
    }
}

void TouchDragRotate::OnTouchMoved(engine::Vec3, engine::Vec3 movement, float, ScreenTouchType) {
  if (!isClicked) return;
  // The movement is already per frame, so it is not scaled by time. Dragging 10 pixels right adds
  // a torque of -10 about y.
  if (engine::Rigidbody* rb = targetRigidBody.get()) rb->add_torque({0, -movement.x, 0});
}

void TouchDragRotate::OnTouchEnd(engine::Vec3, float, ScreenTouchType) {
  // Touches that began elsewhere also arrive here and must leave the collider alone.
  if (!isClicked) return;
  isClicked = false;
  if (engine::Collider* own = game_object().get<engine::Collider>()) own->set_enabled(true);
}
