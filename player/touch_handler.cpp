/*
 * Polls the primary button in late_update and turns its state into start, move, long touch and end
 * callbacks. touchStarted separates the first held frame from later ones, and release resets the
 * per-touch flags. The query methods are separate helpers that cast through the camera and can be
 * called from those callbacks.
 */
#include "player/touch_handler.h"

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

engine::Vec3 TouchHandler::ConvertScreenToWorld(engine::Vec3 tapPosition) const {
  engine::Camera* c = cam.get();
  // Without a camera the result is the zero vector, which a caller cannot tell from a real point
  // at the origin.
  return c ? c->screen_to_world_point(tapPosition) : engine::Vec3();
}

engine::GameObject* TouchHandler::GetTouchedGameObj(engine::Vec3 tapPosition) const {
  engine::Camera* c = cam.get();
  if (!c) return nullptr;
  engine::Ray ray = c->screen_point_to_ray(tapPosition);
  engine::RaycastHit hit;
  // The far clip plane bounds the ray, so objects beyond the camera's drawing distance are not
  // found.
  if (!world().service<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, c->far_clip_plane,
                                                       hit))
    return nullptr;
  return hit.game_object();
}

std::vector<engine::GameObject*> TouchHandler::GetTouchedGameObjs(engine::Vec3 tapPosition) const {
  std::vector<engine::GameObject*> out;
  engine::Camera* c = cam.get();
  if (!c) return out;
  // Through the camera, as the single query does: the pixels are a screen point, not a place.
  engine::Ray ray = c->screen_point_to_ray(tapPosition);
  for (const engine::RaycastHit& h : world().service<engine::PhysicsWorld>().raycast_all(
           ray.origin, ray.direction, c->far_clip_plane))
    if (engine::GameObject* g = h.game_object()) out.push_back(g);
  return out;
}

// Fires at most once per touch. The distance is measured from the starting point, so a finger that
// strays and comes back within range still qualifies; exactly 20 pixels passes. With the default
// time of 0, it can fire on the second held frame.
void TouchHandler::checkLongTouch() {
  if (touchLongIsDone) return;
  if ((currMousePos - initialMousePos).length() > touchLongSensitivity) return;
  if (duration < touchLongTriggTime) return;
  // Set before the callback, so the move and end reports that follow also carry the long type.
  touchType = ScreenTouchType::TouchLong;
  OnTouchLong();
  touchLongIsDone = true;
}

void TouchHandler::late_update() {
  const engine::Input& input = world().service<engine::Input>();
  const float now = static_cast<float>(world().time().time());
  currMousePos = input.mouse_position();
  duration = now - touchStartTime;
  // Taken against the previous frame, before prevMousePos is updated: 100 to 104 across gives 4.
  deltaMove = currMousePos - prevMousePos;
  const bool held = input.get_mouse_button(0);
  if (held && !touchStarted) {
    currMousePos = prevMousePos = initialMousePos = input.mouse_position();
    touchStarted = true;
    touchStartTime = now;
    OnTouchStart(currMousePos, touchType);
  } else if (held) {
    // Set on each held frame after the first, even when the pointer rests.
    touchIsMoving = true;
    checkLongTouch();
    prevMousePos = currMousePos;
    // A resting pointer is reported only if isTouchMovedConstantlyCalled is set.
    if (isTouchMovedConstantlyCalled || deltaMove.sqr_length() != 0)
      OnTouchMoved(currMousePos, deltaMove, duration, touchType);
  } else if (touchStarted || touchIsMoving) {
    // The end is reported before the reset, so a long touch ends as one.
    OnTouchEnd(currMousePos, duration, touchType);
    touchStarted = touchIsMoving = touchLongIsDone = false;
    touchType = ScreenTouchType::TouchNormal;
    prevMousePos = initialMousePos = engine::Vec3();
  }
}
