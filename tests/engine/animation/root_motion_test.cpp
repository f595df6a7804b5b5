// Root motion: states that move their object by a speed taken from a
// parameter, only while apply-root-motion is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "tests/engine/animation/animation_fixture.h"

namespace {

using engine::Animator;
using engine::Vec3;

// The fixture for moves in the open. RootMotionWallTest builds its room on top of it.
class RootMotionTest : public vtest::AnimationTest {
 protected:
  // Makes a hero on the walker controller. The yaw is in degrees: 0 faces along +z, 90 along +x.
  // Root motion is left for the caller to switch on.
  Animator* walker(Vec3 at = {}, float yaw = 0) {
    auto* obj = make("Hero");
    obj->transform().set_position(at);
    obj->transform().set_euler_angles({0, yaw, 0});
    return animated("walker.json", obj);
  }
};

TEST_F(RootMotionTest, TheWalkSpeedMovesTheObjectAlongItsForwardOnlyWithRootMotionOn) {
  struct Case {
    const char* what;
    bool apply;
    float translate;
    float speed;
    float yaw;
    Vec3 expected;  // after one second
  } cases[] = {
      {"walks by its speed", true, 2.0f, 1, 0, {0, 0, 2}},
      {"along its own forward", true, 2.0f, 1, 90, {2, 0, 0}},
      {"faster with the animator's speed", true, 1.5f, 2, 0, {0, 0, 3}},
      {"stands still with root motion off", false, 2.0f, 1, 0, {0, 0, 0}},
      {"stands still at zero speed", true, 0.0f, 1, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animator* a = walker({}, c.yaw);
    a->set_apply_root_motion(c.apply);
    // The animator's speed multiplies the distance as well as the clip: 1.5 m/s at speed 2 gives
    // the 3 m of the third row.
    a->set_speed(c.speed);
    a->set_float("Translate", c.translate);
    seconds(1);
    Vec3 p = a->transform().position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-3);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3);
    EXPECT_NEAR(p.z, c.expected.z, 1e-3);
  }
}

TEST_F(RootMotionTest, AClimbStateMovesUpByItsScaledParameterAndPausesWithTime) {
  Animator* a = walker();
  a->set_apply_root_motion(true);
  a->set_bool("Climb", true);
  a->set_float("MoveWithLadder", 2.0f);
  a->set_float("Translate", 3.0f);  // the climb ignores the walk speed
  frames(1);
  ASSERT_TRUE(a->is_in_state("Climb"));
  // The frame that entered Climb may already have moved the object. Back at the origin, the next
  // second is measured on its own.
  a->transform().set_position({});
  seconds(1);
  // The parameter is 2.0 but the rise is 1 m, so this state halves its parameter.
  EXPECT_NEAR(a->transform().position().y, 1.0, 1e-3);
  EXPECT_NEAR(a->transform().position().z, 0.0, 1e-6);
  // The delta is the move of one frame: 1 m/s over 1/60 s.
  EXPECT_NEAR(a->root_motion_delta().y, 1.0 / 60, 1e-4);
  world.time().set_time_scale(0);
  seconds(1);
  EXPECT_NEAR(a->transform().position().y, 1.0, 1e-3);
}

// A room: a floor, a wall 3 m ahead of the hero, and on the way things that
// must not stop him (a trigger volume, a loose crate, his own fist).
class RootMotionWallTest : public RootMotionTest {
 protected:
  // The wall's centre at z = 3 less half its depth of 0.5 gives 2.75.
  static constexpr float kWallFace = 2.75f;

  void SetUp() override {
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    box("Wall", {0, 1.5f, 3}, {10, 3, 0.5f});
    box("HintVolume", {0, 1, 1.5f}, {2, 2, 0.5f})->is_trigger = true;
    auto* crate = box("Crate", {0, 0.5f, 1}, {0.6f, 1, 0.4f});
    // The body is what sets the crate apart from the wall and the floor, which are bare colliders
    // and do stop the hero. Kinematic and without gravity, it stays where it was put.
    auto* body = crate->game_object().add<engine::Rigidbody>();
    body->use_gravity = false;
    body->is_kinematic = true;
    hero = walker();
    auto* capsule = hero->game_object().add<engine::CapsuleCollider>();
    // Half of the 1.8 height, so the capsule's bottom is at the object's origin and the hero
    // stands on the floor at y = 0.
    capsule->center = {0, 0.9f, 0};
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    auto* fist = make("Fist");
    fist->transform().set_parent(&hero->transform());
    // Just ahead of the body, within one frame's step.
    fist->transform().set_local_position({0, 1.5f, 0.36f});
    // The fist's near side is at 0.36 - 0.05 = 0.31, just 0.01 beyond the capsule's radius, while
    // a frame at 2 m/s moves about 0.033. A sweep that did not leave out the hero's own children
    // would be blocked from the first step.
    fist->add<engine::SphereCollider>()->radius = 0.05f;
    hero->set_apply_root_motion(true);
  }

  // Takes the centre and the full edge lengths. The collider is returned so that a caller can make
  // it a trigger or add to its object.
  engine::BoxCollider* box(const char* name, Vec3 at, Vec3 size) {
    auto* obj = make(name);
    obj->transform().set_position(at);
    auto* c = obj->add<engine::BoxCollider>();
    c->size = size;
    return c;
  }

  Animator* hero = nullptr;
};

TEST_F(RootMotionWallTest, AWalkingHeroStopsAtAWallAndNotBeforeIt) {
  hero->set_float("Translate", 2.0f);
  seconds(1);
  EXPECT_NEAR(hero->transform().position().z, 2.0, 1e-3);  // through trigger, crate and fist
  seconds(2);
  float z = hero->transform().position().z;
  // The capsule touches the wall when its centre is at 2.75 - 0.3 = 2.45. The next line allows it
  // to stop up to 0.05 short of that.
  EXPECT_LE(z, kWallFace - 0.3f + 1e-3f);
  EXPECT_GE(z, kWallFace - 0.3f - 0.05f);
  EXPECT_NEAR(hero->transform().position().x, 0, 1e-4);
  seconds(1);
  // A further second of pushing must not creep into the wall or bounce off it.
  EXPECT_FLOAT_EQ(hero->transform().position().z, z);
  EXPECT_NEAR(hero->root_motion_delta().z, 0, 1e-4);
}

TEST_F(RootMotionWallTest, AHeroWalkingIntoTheWallAtASlantSlidesAlongIt) {
  hero->transform().set_euler_angles({0, 45, 0});
  hero->set_float("Translate", 2.0f);
  seconds(3);
  Vec3 p = hero->transform().position();
  EXPECT_LE(p.z, kWallFace - 0.3f + 1e-3f);
  // At 45 degrees the hero meets the wall at about z = 2.45, with x about the same. Passing 3.0
  // therefore takes sliding; sticking to the wall would fail.
  EXPECT_GT(p.x, 3.0f);  // kept going sideways after meeting the wall
}

// Hears what the walker's moves run into, as a character controller's owner would.
class HitLog : public engine::Behaviour<HitLog>, public engine::ControllerHitReceiver {
 public:
  std::vector<std::string> met;
  Vec3 direction;
  void on_controller_collider_hit(const engine::ControllerColliderHit& hit) override {
    const std::string& name = hit.game_object()->name();
    // A mover that keeps pushing may report the same object again and again, so repeats in a row
    // are recorded once.
    if (met.empty() || met.back() != name) met.push_back(name);
    direction = hit.move_direction;
  }
};

TEST_F(RootMotionWallTest, EveryMoveTellsTheMoverWhatItRanIntoButNotTriggersOrItsOwnParts) {
  auto* log = hero->game_object().add<HitLog>();
  hero->set_float("Translate", 2.0f);
  seconds(3);
  // The crate is reported although it does not stop the hero. The hint volume and the fist lie in
  // his way too and must be missing here.
  EXPECT_EQ(log->met, (std::vector<std::string>{"Crate", "Wall"}));
  EXPECT_NEAR(log->direction.z, 1, 1e-4) << "the direction of the move asked for, as a unit";
  EXPECT_NEAR(log->direction.length(), 1, 1e-4);
}

TEST_F(RootMotionWallTest, AClimberComingDownStopsOnTheFloor) {
  hero->transform().set_position({0, 1.0f, 0});
  hero->set_bool("Climb", true);
  // This state halves the parameter, so 1 m is used up after one second. Without the floor, whose
  // top is at y = 0, the second one would take him to -1.
  hero->set_float("MoveWithLadder", -2.0f);  // one metre a second downwards
  seconds(2);
  EXPECT_NEAR(hero->transform().position().y, 0, 0.03);
}

}  // namespace
