// Level 7's gift machine standing in the real "Quorvale": the walk to its
// lever, the pull, the belt that starts five frames after the hero has his
// controls back, and the blocker that stands until a pick-up is granted.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "level_content/conver_belt_gift.h"
#include "level_content/gift_machine.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;

class GiftMachineStory : public vtest::QuorvaleSceneTest {
 protected:
  engine::Animator* anim() { return hero()->get<engine::Animator>(); }
  ConverBeltGift* belt() { return world.find_object_of_type<ConverBeltGift>(); }
  engine::Vec3 first_gift() { return belt()->defaultGifts.front()->transform().position(); }
};

TEST_F(GiftMachineStory, TheLeverIsPulledAndTheBeltStartsFiveFramesAfterTheControlsComeBack) {
  load(7);
  auto* machine = world.find_object_of_type<GiftMachine>();
  ASSERT_TRUE(machine && machine->enabled()) << "switched on in level 7";
  const engine::Vec3 resting = first_gift();
  hero()->get<engine::NavMeshAgent>()->warp(machine->transform().position());
  ASSERT_TRUE(until([&] { return machine->true_false; }, 1));
  EXPECT_FLOAT_EQ(anim()->get_float("Translate"), GiftMachine::kWalk);
  EXPECT_FALSE(hero()->get<Controller3DExample>()->enabled());

  ASSERT_TRUE(until([&] { return !machine->true_false; }, 5)) << "reaches the lever";
  const double arrived = now();
  EXPECT_FLOAT_EQ(anim()->get_float("Translate"), GiftMachine::kStand);
  EXPECT_LT(engine::distance(hero()->transform().position(), machine->dest->transform().position()),
            0.25f);
  ASSERT_TRUE(until([&] { return anim()->get_bool("LeverPull"); }, 1));
  EXPECT_NEAR(now() - arrived, 0.2, 0.03);
  const double pulled = now();
  ASSERT_TRUE(until([&] { return !anim()->get_bool("LeverPull"); }, 3));
  EXPECT_NEAR(now() - pulled, 1.6, 0.03);
  EXPECT_TRUE(hero()->get<Controller3DExample>()->enabled());
  // The release frame's end is the first of the lever's five.
  EXPECT_EQ(first_gift(), resting);
  frames(3);
  EXPECT_EQ(first_gift(), resting) << "still at the fourth";
  frames(1);
  EXPECT_NE(first_gift(), resting) << "moving from the fifth";
  const float lever = machine->lever->transform().euler_angles().z;
  EXPECT_GT(lever, 180) << "tipped toward -70";

  // The belt's texture runs with the clock; each gift keeps about 0.3 units a second.
  frames(30);
  auto* surface = belt()->rend.get();
  const engine::Vec2 offset = surface->material()->texture_offset("_MainTex");
  EXPECT_FLOAT_EQ(offset.x, 0);
  EXPECT_NEAR(offset.y, static_cast<float>(now()) * -0.5f, 0.02f);
  const engine::Vec3 before = first_gift();
  seconds(1);
  EXPECT_NEAR(engine::distance(first_gift(), before), ConverBeltGift::kGiftSpeed, 0.02f);
}

TEST_F(GiftMachineStory, AGiftAtItsTargetStaysPutAndOneAtTheEndGoesBackToTheStart) {
  load(7);
  ConverBeltGift* b = belt();
  GameObject* onTarget = b->defaultGifts[0].get();
  GameObject* atEnd = b->defaultGifts[1].get();
  // A target short of the drop, so the gift on it is not put back.
  b->giftTarget->transform().set_position(b->transform().position() + engine::Vec3{0, 0.2f, 0});
  onTarget->transform().set_position(b->giftTarget->transform().position());
  atEnd->transform().set_position(b->giftTargetDown->transform().position());
  b->StartGiftMachine();
  frames(2);
  EXPECT_EQ(onTarget->transform().position(), b->giftTarget->transform().position());
  // Put back, then one step on from the start.
  EXPECT_LT(engine::distance(atEnd->transform().position(), b->rePosition->transform().position()),
            0.3f);
}

TEST_F(GiftMachineStory, TheBlockerStandsUntilAnyPickUpOfTheRunHasBeenGranted) {
  struct Case {
    bool earlier;  // a pick-up granted before the level was built
    bool standsAtFirst;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.earlier);
    Constants::gotGift = c.earlier;
    content::register_scenes(world);
    Constants::Selected_Level = 7;
    world.load_scene("Quorvale");
    frames(1);
    frames(1);
    EXPECT_EQ(world.find("GiftBlocker") != nullptr, c.standsAtFirst);
    if (!c.standsAtFirst) continue;
    seconds(2);
    ASSERT_TRUE(world.find("GiftBlocker"));
    GameObject* gift = belt()->defaultGifts.front().get();
    hero()->get<engine::NavMeshAgent>()->warp(gift->transform().position());
    ASSERT_TRUE(until([&] { return Constants::gotGift; }, 1));
    frames(2);
    EXPECT_FALSE(world.find("GiftBlocker")) << "gone once a gift is taken";
  }
}

TEST_F(GiftMachineStory, TheMachineStaysOffOutsideLevelSeven) {
  load(5);
  auto* machine = world.find_object_of_type<GiftMachine>();
  ASSERT_TRUE(machine);
  EXPECT_FALSE(machine->enabled());
  EXPECT_FALSE(machine->game_object().get<engine::BoxCollider>()->enabled());
}

}  // namespace
