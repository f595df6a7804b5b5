/*
 * Moves a character controller through small scenes and checks where it ends up, whether it is
 * grounded and which objects hear of the contact. Controller and hit log share one hero, so the
 * log holds what the controller ran into. SetUp leaves the hero unplaced; each test positions it
 * before the first move.
 */
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::CharacterController;
using engine::Vec3;

class HitLog : public engine::Behaviour<HitLog>, public engine::ControllerHitReceiver {
 public:
  std::vector<std::string> hits;
  void on_controller_collider_hit(const engine::ControllerColliderHit& h) override {
    hits.push_back(h.game_object()->name());
  }
};

class Controller : public vtest::PhysicsTest {
 protected:
  void SetUp() override {
    box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    hero = world.create("Hero");
    cc = hero->add<CharacterController>();
    cc->radius = 0.4f;
    cc->height = 1.8f;
    // Half the height, so the capsule's bottom lies at the object's position and y = 0 means feet
    // on the floor's top.
    cc->center = {0, 0.9f, 0};
    log = hero->add<HitLog>();
  }
  engine::GameObject* hero = nullptr;
  CharacterController* cc = nullptr;
  HitLog* log = nullptr;
};

TEST_F(Controller, StandsGroundedOnTheFloor) {
  hero->transform().set_position({0, 0.5f, 0});
  for (int i = 0; i < 60; ++i) {
    cc->simple_move({});
    frames(1);
  }
  EXPECT_TRUE(cc->is_grounded());
  EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.06f);
  EXPECT_FALSE(log->hits.empty());
  EXPECT_EQ(log->hits.back(), "Floor");
}

TEST_F(Controller, SlidesAlongAWallInsteadOfPassingIt) {
  box("Wall", {0, 1, 2}, {10, 3, 0.2f});
  hero->transform().set_position({0, 0.02f, 0});
  int flags = cc->move({0.5f, 0, 3});
  Vec3 p = hero->transform().position();
  EXPECT_TRUE(flags & engine::CollisionFlags::Sides);
  // The wall's near face is at 2 - 0.1 = 1.9; less the radius 0.4, the centre stops by z = 1.5,
  // with 0.01 of slack.
  EXPECT_LT(p.z, 2.0f - 0.1f - 0.4f + 0.01f);
  EXPECT_NEAR(p.x, 0.5f, 0.05f);  // the sideways part survives the slide
  EXPECT_EQ(log->hits.front(), "Wall");
}

TEST_F(Controller, OffTheFloorIsNotGroundedAndTriggersSeeItMove) {
  hero->transform().set_position({100, 5, 0});
  // The gate spans x 102.5 to 103.5 and the hero walks from 100 to 106, so with its 0.4 radius it
  // enters near 102.1 and is out past 103.9.
  auto* gate = box("Gate", {103, 5.9f, 0}, {1, 2, 1}, true)->add<vtest::ContactRecorder>();
  for (int i = 0; i < 30; ++i) {
    cc->move({0.2f, 0, 0});
    frames(1);
  }
  EXPECT_FALSE(cc->is_grounded());
  EXPECT_EQ(gate->count("enter:Hero"), 1);
  EXPECT_EQ(gate->count("exit:Hero"), 1);
}

}  // namespace
