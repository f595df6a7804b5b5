/*
 * Converts points between world, viewport and screen space using the camera's transform,
 * projection fields and screen rect. World to viewport goes through a View snapshot, which divides
 * by depth; the way back multiplies by the same half extents, so the two formulas must change
 * together. Screen conversions add a rect and pixel step on top of the viewport ones, and rays
 * start from unprojected near plane points.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::main(World& world) {
  // Asked several times a frame: the first tagged object's first camera is
  // nearly always the one, and is answered without building any list.
  if (GameObject* first = world.find_with_tag("MainCamera"))
    if (Camera* c = first->get<Camera>(); c && c->enabled()) return c;
  // Reached when the first tagged object has no camera or its first one is disabled: a second
  // camera on that object, or one on a later object, can still answer.
  for (GameObject* g : world.find_all_with_tag("MainCamera"))
    for (Camera* c : g->get_all<Camera>())
      if (c->enabled()) return c;
  return nullptr;
}

float Camera::pixel_width() const {
  return static_cast<float>(world().service<Screen>().width) * rect.width;
}
float Camera::pixel_height() const {
  return static_cast<float>(world().service<Screen>().height) * rect.height;
}
float Camera::aspect() const {
  float h = pixel_height();
  return h > 0 ? pixel_width() / h : 1.0f;
}

Camera::View Camera::view() const {
  const Transform& t = transform();
  View v;
  v.inverse_rotation = t.rotation().inverse();
  v.position = t.position();
  // For perspective this is the half height at depth 1: 60 degrees gives tan(30) = 0.577.
  // Orthographic extents are world units and hold at any depth.
  v.half_height = orthographic ? orthographic_size : std::tan(field_of_view * 0.5f * kDeg2Rad);
  v.half_width = v.half_height * aspect();
  v.orthographic = orthographic;
  v.near_clip_plane = near_clip_plane;
  v.far_clip_plane = far_clip_plane;
  return v;
}

Vec3 Camera::View::viewport_point(Vec3 p) const {
  Vec3 local = inverse_rotation * (p - position);
  // A point behind the camera projects mirrored, as the engine's own does.
  float w = orthographic ? 1.0f : local.z;
  // Keeps the division finite for a point level with the camera, where the depth is 0.
  if (std::fabs(w) < 1e-12f) w = 1e-12f;
  return {0.5f + 0.5f * local.x / (w * half_width), 0.5f + 0.5f * local.y / (w * half_height),
          local.z};
}

bool Camera::View::sees(Vec3 p) const {
  Vec3 v = viewport_point(p);
  // With a positive near plane, the depth test is what rejects points behind a perspective camera,
  // whose mirrored x and y can still land inside 0..1.
  return v.z >= near_clip_plane && v.z <= far_clip_plane && v.x >= 0 && v.x <= 1 && v.y >= 0 &&
         v.y <= 1;
}

Vec3 Camera::world_to_viewport_point(Vec3 p) const {
  return view().viewport_point(p);
}

Vec3 Camera::viewport_to_world_point(Vec3 v) const {
  const Transform& t = transform();
  float half_h = orthographic ? orthographic_size : std::tan(field_of_view * 0.5f * kDeg2Rad);
  float half_w = half_h * aspect();
  // Here v.z is the depth to land at, so under perspective a z of 0 gives the camera's own
  // position whatever x and y are.
  float w = orthographic ? 1.0f : v.z;
  Vec3 local{(v.x * 2 - 1) * half_w * w, (v.y * 2 - 1) * half_h * w, v.z};
  return t.position() + t.rotation() * local;
}

Vec3 Camera::viewport_to_screen(Vec3 v) const {
  const Screen& s = world().service<Screen>();
  return {(rect.x + v.x * rect.width) * static_cast<float>(s.width),
          (rect.y + v.y * rect.height) * static_cast<float>(s.height), v.z};
}

Vec3 Camera::screen_to_viewport(Vec3 p) const {
  const Screen& s = world().service<Screen>();
  float w = pixel_width(), h = pixel_height();
  return {w > 0 ? (p.x - rect.x * static_cast<float>(s.width)) / w : 0,
          h > 0 ? (p.y - rect.y * static_cast<float>(s.height)) / h : 0, p.z};
}

Vec3 Camera::world_to_screen_point(Vec3 p) const {
  return viewport_to_screen(world_to_viewport_point(p));
}

Vec3 Camera::screen_to_world_point(Vec3 s) const {
  return viewport_to_world_point(screen_to_viewport(s));
}

Ray Camera::viewport_point_to_ray(Vec3 v) const {
  // The caller's z is replaced by the near plane distance, so a screen point with z 0 still yields
  // a usable ray.
  Vec3 on_near = viewport_to_world_point({v.x, v.y, near_clip_plane});
  if (orthographic) return Ray(on_near, transform().forward());
  return Ray(on_near, on_near - transform().position());
}

Ray Camera::screen_point_to_ray(Vec3 s) const {
  return viewport_point_to_ray(screen_to_viewport(s));
}

bool Camera::sees(Vec3 p) const {
  return view().sees(p);
}

}  // namespace engine
