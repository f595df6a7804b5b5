// A camera: projection state and the conversions between world, viewport
// (0..1 across the camera's rect) and screen (pixels, origin bottom left).
// Left-handed, Y up, looking along its +Z. Screen and viewport points carry
// the distance in front of the camera in z.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace engine {

struct ViewRect {
  float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen
};

class Camera : public Behaviour<Camera> {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip_plane = 0.3f;
  float far_clip_plane = 1000;
  bool orthographic = false;
  float orthographic_size = 5;  // half the view height in world units
  float depth = 0;
  ViewRect rect;
  Color background_color{0.19f, 0.3f, 0.47f, 1};
  std::uint32_t culling_mask = 0xffffffffu;

  // The first enabled camera on an active object tagged "MainCamera", or none.
  static Camera* main(World& world);

  float pixel_width() const;
  float pixel_height() const;
  float aspect() const;

  Vec3 world_to_viewport_point(Vec3 p) const;
  Vec3 viewport_to_world_point(Vec3 v) const;
  Vec3 world_to_screen_point(Vec3 p) const;
  Vec3 screen_to_world_point(Vec3 s) const;
  // From the near plane through the point, away from the camera.
  Ray viewport_point_to_ray(Vec3 v) const;
  Ray screen_point_to_ray(Vec3 s) const;
  Ray screen_point_to_ray(Vec2 s) const { return screen_point_to_ray(Vec3(s.x, s.y, 0)); }

  // True when the point lies inside the view volume.
  bool sees(Vec3 p) const;

  // The camera's view as it stands now, to test many points against it
  // without working out the camera's placement and projection for each.
  struct View {
    Quat inverse_rotation;
    Vec3 position;
    float half_width = 1, half_height = 1;
    bool orthographic = false;
    float near_clip_plane = 0, far_clip_plane = 0;

    Vec3 viewport_point(Vec3 p) const;
    bool sees(Vec3 p) const;
  };
  View view() const;

 private:
  Vec3 screen_to_viewport(Vec3 s) const;
  Vec3 viewport_to_screen(Vec3 v) const;
};

}  // namespace engine
