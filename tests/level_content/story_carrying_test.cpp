// Carrying a person, in a test copy of "Quorvale": the hero who steps beside
// her is walked to his spot, faces her and bends down; the scene's animation
// events then stand him up and fix her to his wrist.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "level_content/chest.h"
#include "level_content/communicator.h"
#include "level_content/lead_me_to_right_destination.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Builds a girl with an agent and a body box near the hero, then drives two components:
// LeadMeToRightDestination on a trigger volume under her, and Communicator on her or on one of her
// bones. The walk tests let frames run and read the component's public fields beside the hero's
// animator counters. The carry test has no animation playing, so it calls PickMeUP and then
// MakeMeChild itself. SetUp stores the hero's start in `home`, and girl() places her relative to
// it, so the level must be loaded before she is made.
class Carrying : public vtest::QuorvaleSceneTest {
 protected:
  void SetUp() override {
    QuorvaleSceneTest::SetUp();
    load(1);
    home = hero()->transform().position();
  }
  // A girl standing `offset` from the hero, with her own agent and body box.
  GameObject* girl(Vec3 offset) {
    GameObject* g = make("Girl");
    g->transform().set_position(home + offset);
    g->add<engine::NavMeshAgent>();
    g->add<engine::BoxCollider>()->size = {0.5f, 1.7f, 0.5f};
    return g;
  }
  engine::Animator* hero_anim() { return hero()->get<engine::Animator>(); }
  Vec3 home;
};

TEST_F(Carrying, TheHeroIsWalkedToHisSpotFacesHerAndBendsDown) {
  GameObject* her = girl({3, 0, 0});
  GameObject* volume = world.create("LeadVolume", &her->transform());
  // The box is 2 deep, so centred 3 ahead it begins 2 units in front of the hero and he starts
  // outside it. The position is in world space, although the volume is her child.
  volume->transform().set_position(home + Vec3{0, 0.9f, 3});
  auto* box = volume->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {2, 2, 2};
  auto* lead = volume->add<LeadMeToRightDestination>();
  lead->dest = make("GirlSpot");
  // The spot is 2 units along x and she is at 3, so he should stop about one unit short of her and
  // still have a direction to turn to.
  lead->dest->transform().set_position(home + Vec3{2, 0, 0});
  frames(1);
  EXPECT_EQ(lead->Girl.get(), her);
  EXPECT_FALSE(lead->true_false) << "nothing before he steps in";

  // The volume is brought to the hero instead of the hero to it, which leaves his start at `home`
  // and the walk at 2 units.
  volume->transform().set_position(home + Vec3{0, 0.9f, 0});
  ASSERT_TRUE(until([&] { return lead->Player.get() != nullptr; }, 1)) << "he steps in";
  EXPECT_EQ(lead->Player.get(), hero());
  EXPECT_TRUE(lead->true_false);
  EXPECT_FLOAT_EQ(hero_anim()->get_float("Translate"), LeadMeToRightDestination::kWalkPace);
  EXPECT_FALSE(hero()->get<Controller3DExample>()->enabled()) << "off his controls";
  auto* agent = hero()->get<engine::NavMeshAgent>();
  EXPECT_LT(engine::distance(agent->destination(), lead->dest->transform().position()), 0.3f);

  ASSERT_TRUE(until([&] { return !lead->true_false; }, 10)) << "he gets there";
  EXPECT_LT(engine::distance(hero()->transform().position(), lead->dest->transform().position()),
            0.5f);
  EXPECT_FLOAT_EQ(hero_anim()->get_float("Translate"), LeadMeToRightDestination::kStandPace);
  EXPECT_FALSE(agent->enabled());
  EXPECT_FALSE(box->enabled()) << "the walk happens once";
  Vec3 facing = hero()->transform().forward();
  Vec3 toHer = her->transform().position() - hero()->transform().position();
  // Height is dropped so that only the horizontal turn counts; a dot product above 0.95 allows
  // about 18 degrees of error.
  toHer.y = 0;
  EXPECT_GT(engine::dot(facing, toHer.normalized()), 0.95f) << "he faces her";
  EXPECT_EQ(hero_anim()->times_triggered("BentDown"), 0);
  // The count was still 0 on arrival, so this shows the bend waits kBendAfter first; the extra
  // 0.05 s steps past the moment itself.
  seconds(LeadMeToRightDestination::kBendAfter + 0.05);
  EXPECT_EQ(hero_anim()->times_triggered("BentDown"), 1);
  seconds(2);
  EXPECT_EQ(hero_anim()->times_triggered("BentDown"), 1) << "only once";
}

TEST_F(Carrying, OnlyTheHeroIsWalked) {
  GameObject* her = girl({3, 0, 0});
  GameObject* volume = world.create("LeadVolume", &her->transform());
  // The volume sits on her, 3 units from the hero, so the passer put at its centre is the one to
  // be refused. He has an agent and a collider like a walker would, which leaves his identity as
  // the difference.
  volume->transform().set_position(her->transform().position() + Vec3{0, 0.9f, 0});
  volume->add<engine::BoxCollider>()->is_trigger = true;
  auto* lead = volume->add<LeadMeToRightDestination>();
  lead->dest = make("GirlSpot");
  GameObject* passer = make("Passer");
  passer->set_tag("EnemyTank");
  passer->add<engine::NavMeshAgent>();
  passer->add<engine::CapsuleCollider>();
  passer->transform().set_position(volume->transform().position());
  frames(5);
  EXPECT_FALSE(lead->Player.get());
  EXPECT_FALSE(lead->true_false);
}

TEST_F(Carrying, TheLiftHoldEndsAfterItsTime) {
  GameObject* her = girl({1.5f, 0, 0});
  auto* talk = her->add<Communicator>();
  talk->TimeToLift = 1.5f;
  talk->true_false = true;
  frames(1);
  talk->game_object().send_message("TimerToStop");
  // The two waits bracket the 1.5 s hold: still set at 1.4 s, cleared by 1.6 s.
  seconds(1.4);
  EXPECT_TRUE(talk->true_false);
  seconds(0.2);
  EXPECT_FALSE(talk->true_false);
}

TEST_F(Carrying, SheIsFixedToHisWristInThePoseTheSceneGives) {
  struct Case {
    const char* name;
    // Entry 0 is the local position on the wrist and entry 1 the local Euler angles. A shorter
    // list leaves the missing part as it was in the world.
    std::vector<Vec3> pose;
    bool placed, turned;
  };
  const Case cases[] = {
      {"whole pose", {{0.1f, 0.2f, 0.3f}, {0, 90, 0}}, true, true},
      {"position only: she keeps her turn", {{0.1f, 0.2f, 0.3f}}, true, false},
      {"no pose: she keeps her place", {}, false, false},
  };
  GameObject* wrist = world.create("HeroWrist", &hero()->transform());
  wrist->transform().set_local_position({0.3f, 1.2f, 0.2f});
  wrist->add<Chest>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* her = girl({1.5f, 0, 0});
    // This is her second box, as girl() already added one; the loop further down needs both to be
    // switched off, not just the first one found.
    her->add<engine::BoxCollider>();
    // Communicator sits on a child bone without an agent, so MakeMeChild has to look up the
    // hierarchy to find the object it should carry.
    GameObject* bone = world.create("GirlHips", &her->transform());
    auto* talk = bone->add<Communicator>();
    talk->PosRotSiz = c.pose;
    frames(1);
    EXPECT_EQ(talk->Player.get(), hero());
    EXPECT_EQ(talk->Wrist.get(), wrist);

    // The hero lives through all three cases and his trigger count keeps growing, so each case
    // compares with the count just before its own call.
    const int stood = hero_anim()->times_triggered("StandUp");
    talk->PickMeUP();
    EXPECT_EQ(hero_anim()->times_triggered("StandUp"), stood + 1);

    // World values are saved before the parent changes. Where the pose gives no position or turn,
    // these must survive the move under the wrist, so the local values have to change instead.
    const Vec3 where = her->transform().position();
    const Vec3 turn = her->transform().euler_angles();
    talk->MakeMeChild();
    EXPECT_EQ(talk->Girl.get(), her) << "the agent's object, not the bone";
    EXPECT_EQ(her->transform().parent(), &wrist->transform());
    EXPECT_FALSE(her->get<engine::NavMeshAgent>()->enabled());
    for (auto* b : her->get_all<engine::BoxCollider>()) EXPECT_FALSE(b->enabled());
    if (c.placed) {
      EXPECT_LT(engine::distance(her->transform().local_position(), c.pose[0]), 1e-4f);
    } else {
      EXPECT_LT(engine::distance(her->transform().position(), where), 1e-3f);
    }
    if (c.turned) {
      EXPECT_NEAR(her->transform().local_euler_angles().y, 90, 0.01f);
    } else {
      EXPECT_LT(engine::distance(her->transform().euler_angles(), turn), 0.01f);
    }
    frames(3);
    EXPECT_EQ(her->transform().parent(), &wrist->transform()) << "and stays carried";
    // Removed so that the next case starts with a single girl and nobody left hanging on the
    // wrist.
    world.destroy(her);
    frames(1);
  }
}

}  // namespace
