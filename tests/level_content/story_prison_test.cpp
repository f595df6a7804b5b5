// The prison stories standing in the real "Quorvale": level 3's visit to
// the hero's cell, from the message to the moment his stick is his again.
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "level_content/level3_cinematics.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;

class PrisonStories : public vtest::QuorvaleSceneTest {
 protected:
  Controller3DExample* controller() { return hero()->get<Controller3DExample>(); }
  std::string state(const engine::Ref<engine::Animator>& a) { return a->current_state().name; }
  engine::Text* message() { return world.find_object_of_type<Level3Cinematics>()->msg.get(); }
};

TEST_F(PrisonStories, LevelThreesVisitorKnocksTheGuardDownAndTheHeroGoesFree) {
  load(3);
  auto* cine = world.find_object_of_type<Level3Cinematics>();
  ASSERT_TRUE(cine);
  EXPECT_TRUE(controller()->JamJoystick) << "held in his cell from the start";
  EXPECT_FALSE(message()->game_object().active_self());
  ASSERT_TRUE(until([&] { return message()->game_object().active_self(); }, 2));
  EXPECT_NEAR(now(), 1, 0.05);
  EXPECT_EQ(message()->text, Level3Cinematics::kVisitorText);

  // The two walk in and meet; a second later she punches.
  ASSERT_TRUE(until([&] { return state(cine->girlFrindAnimator) == "Punch"; }, 30));
  const double punch = now();
  EXPECT_EQ(message()->text, " ");
  EXPECT_TRUE(controller()->JamJoystick);
  GameObject* guard = cine->guard.get();
  const engine::Vec3 fell = guard->transform().position();
  ASSERT_TRUE(until([&] { return state(cine->guardAnimator) == "Dead"; }, 2));
  EXPECT_NEAR(now() - punch, 0.8, 0.05);
  GameObject* gun = world.find_with_tag("Gun");
  ASSERT_TRUE(gun);
  EXPECT_LT(engine::distance(gun->transform().position(), fell), 0.01f);
  EXPECT_EQ(message()->text, Level3Cinematics::kGunText);
  seconds(3.1);
  EXPECT_FALSE(cine->guard.get()) << "his body is taken away 3 s on";

  // She walks off to hide; a second after she hides he is free.
  ASSERT_TRUE(until([&] { return state(cine->girlFrindAnimator) == "Hide"; }, 30));
  const double hidden = now();
  ASSERT_TRUE(until([&] { return !controller()->JamJoystick; }, 3));
  EXPECT_NEAR(now() - hidden, 1, 0.05);
}

TEST_F(PrisonStories, LevelThreesCellDoorEasesForFortyFramesAndStopsWhereItOpens) {
  struct Case {
    float closed;  // the door's y angle before it opens
    bool freezes;  // it reaches 105-106 within its 40 frames
  };
  for (const Case c : {Case{0, false}, Case{60, true}}) {
    SCOPED_TRACE(c.closed);
    load(3);
    auto* cine = world.find_object_of_type<Level3Cinematics>();
    GameObject* door = cine->cellDoor.get();
    door->transform().set_euler_angles({0, c.closed, 0});
    auto* body = door->get<engine::Rigidbody>();
    ASSERT_TRUE(until([&] { return body->constraints == engine::RigidbodyConstraints::None; }, 2));
    // The first step comes in the frame the door is freed.
    float last = c.closed;
    int eased = 0;
    bool stopped = false;
    for (int frame = 0; frame < 60; ++frame) {
      if (frame) frames(1);
      const float y = door->transform().euler_angles().y;
      if (y != last) {
        EXPECT_FALSE(stopped) << "no easing after it stopped";
        ++eased;
        EXPECT_GT(y, last) << "toward 175";
        EXPECT_LT(y, Level3Cinematics::kDoorTarget);
      } else if (eased) {
        stopped = true;
      }
      last = y;
    }
    EXPECT_TRUE(stopped);
    if (c.freezes) {
      EXPECT_GE(last, 105);
      EXPECT_LE(last, 106);
      EXPECT_LT(eased, Level3Cinematics::kDoorFrames);
      EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeAll);
    } else {
      EXPECT_EQ(eased, Level3Cinematics::kDoorFrames);
      EXPECT_LT(last, 105);
      EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::None) << "left unconstrained";
    }
  }
}

TEST_F(PrisonStories, TheVisitOnlyComesInLevelThree) {
  load(7);
  auto* cine = world.find_object_of_type<Level3Cinematics>();
  ASSERT_TRUE(cine);
  GameObject* door = cine->cellDoor.get();
  seconds(5);
  EXPECT_FALSE(cine->msg->game_object().active_self());
  EXPECT_EQ(door->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::FreezeAll);
  EXPECT_FALSE(controller()->JamJoystick);
  EXPECT_EQ(cine->girlFrindAnimator->current_state().name, "Idle");
}

}  // namespace
