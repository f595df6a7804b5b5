// The carrying and courtship stories standing in the real "Quorvale":
// level 5's basket over the principal's head and level 9's flower, the fade
// into the girls' hostel and the proposal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "level_content/basket_throw.h"
#include "level_content/girl_friend_flower.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Runs both stories in full levels by warping characters next to each other or onto an object and
// then timing what follows. put_hero gives the triggers three frames to notice him, so a meeting
// can be checked right after it returns. The helpers read the outcome where the player would see
// it: animator states, the guide arrow's height, the firing stick and the camera pivot's yaw.
// thresholds() collects the guards' runThreshold, the value that shows whether they have become
// watchful.
class CourtshipStories : public vtest::QuorvaleSceneTest {
 protected:
  // Walks the hero there, as his agent would take him.
  void put_hero(Vec3 at) {
    hero()->get<engine::NavMeshAgent>()->warp(at);
    frames(3);
  }
  std::string state(GameObject* o) { return o->get<engine::Animator>()->current_state().name; }
  float arrow_height() {
    return hero()->get<TavrikEscape>()->ArrowObject->transform().local_position().y;
  }
  bool fire_stick() { return hero()->get<TavrikEscape>()->firingJoystick->active_self(); }
  // Tagged enemies without an AIController are skipped, and the list may come back empty. Loops
  // over it then check nothing, so a test has to rule that out separately.
  std::vector<float> thresholds() {
    std::vector<float> out;
    for (GameObject* g : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
      if (auto* brain = g->get<AIController>()) out.push_back(brain->runThreshold);
    return out;
  }
  float pivot_yaw() {
    return world.find_with_tag(Constants::TAGS::CameraPivot)->transform().local_euler_angles().y;
  }
};

TEST_F(CourtshipStories, LevelFivesBasketBlindsThePrincipalAndTheGuardsGrowWatchful) {
  load(5);
  GameObject* basket = world.find("WasteBasket");
  GameObject* principal = world.find("Principal");
  ASSERT_TRUE(basket && principal);
  auto* hands = hero()->get<BasketThrow>();
  EXPECT_TRUE(fire_stick());

  // Before any basket the principal is passed by.
  put_hero(principal->transform().position() + Vec3{0.6f, 0, 0});
  EXPECT_FALSE(hero()->get<Controller3DExample>()->JamJoystick);
  // Moves him away again, so that the later meeting with the basket in hand is a fresh one.
  put_hero({104, 0, 12});

  put_hero(basket->transform().position());
  EXPECT_TRUE(Constants::isBasketPic);
  EXPECT_FLOAT_EQ(arrow_height(), BasketThrow::kArrowOverBasket);
  EXPECT_FALSE(fire_stick());
  EXPECT_TRUE(hands->hint->active_self());
  EXPECT_EQ(state(hero()), "BasketPickUp");

  put_hero({104, 0, 12});
  // This time the principal is brought to the hero, at the same 0.6 units that had no effect
  // before the basket was picked up.
  principal->get<engine::NavMeshAgent>()->warp({104.6f, 0, 12});
  frames(3);
  EXPECT_TRUE(hero()->get<Controller3DExample>()->JamJoystick);
  // The hero is held during the throw and must be free again by the time the principal is in his
  // blind walk.
  ASSERT_TRUE(until([&] { return state(principal) == "BlindWalk"; }, 4));
  const double blinded = now();
  EXPECT_FALSE(hero()->get<Controller3DExample>()->JamJoystick);
  EXPECT_EQ(basket->transform().parent(), &world.find("PrincipalHead")->transform());
  // More than a unit left to go means he has been given somewhere to walk and is not just standing
  // there blinded.
  EXPECT_GT(principal->get<engine::NavMeshAgent>()->remaining_distance(), 1);
  EXPECT_FLOAT_EQ(arrow_height(), BasketThrow::kArrowAway);
  EXPECT_TRUE(fire_stick());
  for (float t : thresholds()) EXPECT_FLOAT_EQ(t, BasketThrow::kWatchful);
  EXPECT_FALSE(thresholds().empty());
  EXPECT_TRUE(until(
      [&] { return world.find("CallForHelp")->get<engine::AudioSource>()->is_playing(); }, 1.1));

  // The camera swung to the side; it turns back 5 s after he is blinded.
  ASSERT_TRUE(
      until([&] { return std::fabs(engine::mathf::delta_angle(pivot_yaw(), 90)) <= 1; }, 6));
  // Only waits until just short of 5 s after the blinding. The result is not checked, since the
  // camera comparison below is what decides.
  until([&] { return now() - blinded >= 4.95; }, 6);
  // One reading at 4.95 s and one at 5.05 s enclose the moment the camera starts back; the yaw
  // falls from 90 towards 0, so the second must be smaller.
  const float side = pivot_yaw();
  seconds(0.1);
  EXPECT_LT(pivot_yaw(), side) << "turning back";
  seconds(6);
  // delta_angle takes the shorter way round, so a yaw of 359.5 counts as half a degree from 0 and
  // not as a whole turn.
  EXPECT_LE(std::fabs(engine::mathf::delta_angle(pivot_yaw(), 0)), 1);
}

TEST_F(CourtshipStories, LevelNinesFlowerFadesIntoTheHostelWhereSheSaysYes) {
  load(9);
  GameObject* flower = world.find("Flower");
  GameObject* her = world.find("HostelGirlFriend");
  auto* love = hero()->get<GirlFriendFlower>();
  ASSERT_TRUE(flower && her && love);
  auto* fader = love->camFade.get();

  put_hero(flower->transform().position());
  const double picked = now();
  EXPECT_EQ(state(hero()), "FlowerPickUp");
  // The flower is not in his hand when the pick-up state starts; it is attached to flowerParent
  // within the following second, and the fade's 2 s count from that.
  ASSERT_TRUE(
      until([&] { return flower->transform().parent() == &love->flowerParent->transform(); }, 1));
  // Two seconds after the flower is in hand the screen darkens for 3 s; he
  // is inside at 1.8 s and it clears from 3 s.
  const double inHand = now();
  ASSERT_TRUE(until([&] { return fader->color().a > 0; }, 3));
  EXPECT_NEAR(now() - inHand, 2, 0.05);
  const double fading = now();
  ASSERT_TRUE(until(
      [&] {
        return engine::distance(hero()->transform().position(),
                                love->playerRePos->transform().position()) < 0.3f;
      },
      3));
  EXPECT_NEAR(now() - fading, 1.8, 0.05);
  // Waits until 2.95 s of the fade, less what has passed already: after a move at 1.8 s that is
  // 1.15 s more. Alpha should then be 2.95 / 3, about 0.98, inside the tolerance.
  seconds(3.0 - (now() - fading) - 0.05);
  EXPECT_NEAR(fader->color().a, 1, 0.05) << "black after 3 s";
  seconds(3.1);
  EXPECT_NEAR(fader->color().a, 0, 0.05) << "clear 3 s later";
  EXPECT_LT(picked, inHand);

  put_hero(her->transform().position() + Vec3{0, 0, -0.6f});
  EXPECT_EQ(state(hero()), "Propose");
  EXPECT_TRUE(love->heartParticle->active_self());
  ASSERT_TRUE(until([&] { return state(her) == "Propose"; }, 3)) << "\"proposeGirl\"";
  const double answered = now();
  EXPECT_FALSE(flower->active_self());
  // At the moment she answers no guard may be watchful yet, which makes the 1.5 s measured below a
  // real delay.
  for (float t : thresholds()) EXPECT_NE(t, GirlFriendFlower::kWatchful);
  ASSERT_TRUE(until(
      [&] { return !thresholds().empty() && thresholds().front() == GirlFriendFlower::kWatchful; },
      2));
  EXPECT_NEAR(now() - answered, 1.5, 0.05);
  for (float t : thresholds()) EXPECT_FLOAT_EQ(t, GirlFriendFlower::kWatchful);
}

TEST_F(CourtshipStories, TheFlowerIsOnlyPickedInLevelNine) {
  load(7);
  // The flower stands in level 7 too, so it is the level and not a missing object that keeps him
  // from taking it.
  GameObject* flower = world.find("Flower");
  put_hero(flower->transform().position());
  // Three seconds is well over the one second in which the flower reaches his hand in level 9.
  seconds(3);
  EXPECT_NE(state(hero()), "FlowerPickUp");
  EXPECT_NE(flower->transform().parent(),
            &hero()->get<GirlFriendFlower>()->flowerParent->transform());
}

}  // namespace
