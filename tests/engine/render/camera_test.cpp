// World, viewport, screen and ray conversions, and which camera is main.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Camera;
using engine::Quat;
using engine::Vec3;

constexpr float kTol = 1e-3f;

// Components are compared one by one, so a failure names the axis that is off. tol bounds the
// error per axis, not the length of the difference.
void expect_near(Vec3 a, Vec3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Distance from a point to the line through a ray.
float off_ray(const engine::Ray& r, Vec3 p) {
  // Taking away the part of d that lies along the ray leaves the perpendicular offset. That holds
  // for a direction of unit length. The line runs both ways, so a point behind the origin also
  // gives 0.
  Vec3 d = p - r.origin;
  return (d - r.direction * engine::dot(d, r.direction)).length();
}

class CameraTest : public vtest::SceneTest {
 protected:
  Camera* camera(Vec3 pos, Quat rot) {
    auto* g = make("Cam");
    g->transform().set_position(pos);
    g->transform().set_rotation(rot);
    return g->add<Camera>();
  }
};

TEST_F(CameraTest, ProjectsKnownPointsOntoTheScreen) {
  Camera* cam = camera({0, 0, 0}, Quat::identity());
  cam->field_of_view = 60;
  // Half of the 60 degree vertical angle is 30, so at depth 10 the view reaches 10 * tan(30) =
  // 5.77 up and, at 16:9, 10.26 across. Those offsets must land exactly on the screen edges. The
  // expected pixels rest on a 1920 x 1080 screen, which this test doesn't set itself.
  float top = 10 * std::tan(30 * engine::kDeg2Rad);
  float right = top * 1920.0f / 1080.0f;
  expect_near(cam->world_to_screen_point({0, 0, 10}), {960, 540, 10}, kTol);
  expect_near(cam->world_to_screen_point({0, top, 10}), {960, 1080, 10}, kTol);
  expect_near(cam->world_to_screen_point({-right, -top, 10}), {0, 0, 10}, kTol);
  // +X is screen right, +Y screen up: a left-handed camera looking along +Z.
  EXPECT_GT(cam->world_to_screen_point({1, 0, 10}).x, 960);
  EXPECT_GT(cam->world_to_screen_point({0, 1, 10}).y, 540);
  // Screen z is the signed depth along the view in world units, not a 0 to 1 value, so a point
  // behind the camera comes out negative.
  EXPECT_LT(cam->world_to_screen_point({0, 0, -5}).z, 0);  // behind
  EXPECT_FALSE(cam->sees({0, 0, -5}));
  EXPECT_FALSE(cam->sees({0, 0, 0.1f}));  // nearer than the near plane
  EXPECT_FALSE(cam->sees({0, 0, 2000}));  // past the far plane
  EXPECT_TRUE(cam->sees({0, 0, 500}));
}

struct RoundTripCase {
  const char* what;
  Vec3 pos;
  Vec3 euler;
  bool ortho;
  engine::ViewRect rect;
};

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
  // A size other than the 1920 x 1080 used above shows that the conversions read the Screen
  // service.
  world.service<engine::Screen>().width = 1280;
  world.service<engine::Screen>().height = 720;
  const RoundTripCase cases[] = {
      {"at the origin", {0, 0, 0}, {0, 0, 0}, false, {}},
      {"follow camera looking down", {3, 12, -8}, {40, 25, 0}, false, {}},
      {"rolled", {-5, 2, 1}, {10, 200, 30}, false, {}},
      {"orthographic", {0, 20, 0}, {90, 0, 0}, true, {}},
      {"split screen half", {1, 1, 1}, {5, -30, 0}, false, {0.5f, 0, 0.5f, 1}},
  };
  // The z values double as the expected screen depths: the camera has no scale set, so local z is
  // the distance along its view.
  const Vec3 points[] = {{0.5f, 0.2f, 6}, {-2, 1, 4}, {3, -1, 15}};
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.what);
    Camera* cam = camera(c.pos, Quat::euler(c.euler));
    cam->orthographic = c.ortho;
    cam->rect = c.rect;
    for (Vec3 local : points) {
      // Place each point in front of the camera whatever its turn.
      Vec3 p = cam->transform().transform_point(local);
      Vec3 s = cam->world_to_screen_point(p);
      EXPECT_NEAR(s.z, local.z, kTol);
      expect_near(cam->screen_to_world_point(s), p, kTol);
      // Depth is dropped here, so the ray has to find the point from the pixel alone.
      engine::Ray ray = cam->screen_point_to_ray(engine::Vec2(s.x, s.y));
      EXPECT_LT(off_ray(ray, p), kTol);
      // off_ray measures to an endless line and would accept a ray pointing backwards, so the
      // direction is checked apart.
      EXPECT_GT(engine::dot(ray.direction, p - ray.origin), 0);  // toward the point
      // The ray starts on the near plane.
      EXPECT_NEAR(cam->world_to_viewport_point(ray.origin).z, cam->near_clip_plane, kTol);
    }
  }
}

TEST_F(CameraTest, ScreenRayMeetsTheGroundWhereTheTargetStands) {
  // Pitched 45 degrees down from (0, 10, -10), the view centre meets the ground at the origin. The
  // target lies off that centre, so the ray must follow the pixel and not just the camera's
  // forward direction.
  Camera* cam = camera({0, 10, -10}, Quat::euler(45, 0, 0));
  Vec3 target{2, 0, 3};
  Vec3 s = cam->world_to_screen_point(target);
  engine::Ray ray = cam->screen_point_to_ray(engine::Vec2(s.x, s.y));
  engine::Plane ground(Vec3::up(), Vec3::zero());
  float enter = 0;
  ASSERT_TRUE(ground.raycast(ray, enter));
  expect_near(ray.point(enter), target, kTol);

  // Parallel and behind-the-origin rays miss.
  EXPECT_FALSE(ground.raycast(engine::Ray({0, 1, 0}, {1, 0, 0}), enter));
  EXPECT_FALSE(ground.raycast(engine::Ray({0, 1, 0}, {0, 1, 0}), enter));
  // The upward ray starts 1 above the plane and would meet it at -1. A miss behind the origin
  // still writes that signed distance into enter.
  EXPECT_LT(enter, 0);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveMainCameraObject) {
  EXPECT_EQ(Camera::main(world), nullptr);
  auto tagged = [&](const char* name) {
    auto* g = make(name);
    g->set_tag("MainCamera");
    return g->add<Camera>();
  };
  // Made before the others, this camera would win if the tag were ignored.
  make("Untagged")->add<Camera>();
  Camera* disabled = tagged("Disabled");
  disabled->set_enabled(false);
  Camera* inactive = tagged("Inactive");
  inactive->game_object().set_active(false);
  Camera* good = tagged("Good");
  tagged("Later");
  EXPECT_EQ(Camera::main(world), good);

  inactive->game_object().set_active(true);
  EXPECT_EQ(Camera::main(world), inactive);  // creation order decides

  // On one object, the first of its cameras that is switched on.
  inactive->game_object().set_active(false);
  // The new camera is younger than Good's, yet it wins because its object was created earlier:
  // objects are ranked first, then the cameras on the chosen one.
  Camera* second = disabled->game_object().add<Camera>();
  EXPECT_EQ(Camera::main(world), second);
  disabled->set_enabled(true);
  EXPECT_EQ(Camera::main(world), disabled);
}

}  // namespace
