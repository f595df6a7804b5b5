// Bones by name below a figure's animator and the body centre.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Animator;
using engine::Vec3;

class SkeletonTest : public vtest::SceneTest {};

// The bones hang three levels below the figure: Hips, then Spine, then RightHand. Lookup works by
// enum value or by plain name, and an absent bone or an empty name gives a null pointer.
TEST_F(SkeletonTest, BonesAreFoundAnywhereBelowTheFigure) {
  auto* figure = make("Figure");
  figure->transform().set_position({1, 0, 2});
  auto* anim = figure->add<Animator>();
  auto* hips = world.create("Hips", &figure->transform());
  hips->transform().set_local_position({0, 1, 0});
  auto* spine = world.create("Spine", &hips->transform());
  auto* hand = world.create("RightHand", &spine->transform());
  hand->transform().set_local_position({0.4f, 0.3f, 0});

  EXPECT_EQ(anim->bone_transform(Animator::HumanBone::RightHand), &hand->transform());
  EXPECT_EQ(anim->bone_transform("Spine"), &spine->transform());
  EXPECT_EQ(anim->bone_transform(Animator::HumanBone::Head), nullptr);
  EXPECT_EQ(anim->bone_transform(""), nullptr);
  // The centre is the world position of Hips: the figure's (1, 0, 2) plus the local (0, 1, 0)
  // gives (1, 1, 2). The hand's offset plays no part.
  Vec3 centre = anim->body_position();
  EXPECT_FLOAT_EQ(centre.x, 1);
  EXPECT_FLOAT_EQ(centre.y, 1);
  EXPECT_FLOAT_EQ(centre.z, 2);
}

TEST_F(SkeletonTest, AFigureWithoutHipsCentresHalfItsHeightUp) {
  auto* figure = make("Figure");
  figure->transform().set_position({0, 3, 0});
  auto* anim = figure->add<Animator>();
  engine::RootMotionBody body;
  body.height = 2;
  anim->set_root_motion_body(body);
  // With no Hips bone the centre comes from the body height: 3 for the figure plus 2 / 2 gives 4.
  EXPECT_FLOAT_EQ(anim->body_position().y, 4);
}

}  // namespace
