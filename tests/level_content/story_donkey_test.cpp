// The painted donkey, in a test copy of "Quorvale" played as the donkey
// level: the hero is held for the paint, the camera circles, shows the buyer
// and then the guards, and the buyer walks up, waves and walks on.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "level_content/donkey_buyer.h"
#include "level_content/pant_donkey.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Adds a donkey spot, camera marks and a buyer to level 1's scene and sets
// Constants::Selected_Level to choose which level it counts as. touch() warps the hero to the
// donkey's box, waits until PantDonkey holds him and takes that moment as t0, from which at()
// counts. From then on PantDonkey runs the paint and the camera shots, and it asks for the buyer
// through the static MOVE_BUYER flag, which DonkeyBuyer takes up. The tests follow the camera by
// the Follow rig being off and by the pivot's distance to each named mark.
class Donkey : public vtest::QuorvaleSceneTest {
 protected:
  // The level's scene with the donkey, its zebra, the camera marks and the
  // buyer standing off to the side; `level` is the level being played.
  void build(int level) {
    load(1);
    // Set after load(1), so the level 1 scene stays in place while the story code sees the level
    // under test.
    Constants::Selected_Level = level;
    home = hero()->transform().position();
    pivot = world.find("CameraPivot");
    ASSERT_TRUE(pivot);
    rig = pivot->get_in_parent<Follow>();
    ASSERT_TRUE(rig);
    // These marks are wired to no field; pivot_to looks them up by name, so the names have to stay
    // as they are.
    world.create("CamReset", pivot->transform().parent());
    world.create("CamTarget")->transform().set_position(home + Vec3{10, 6, 10});
    world.create("CamGuardTarget")->transform().set_position(home + Vec3{-10, 6, 10});

    GameObject* spot = make("DonkeySpot");
    spot->transform().set_position(home + Vec3{0, 0, 8});
    auto* box = spot->add<engine::BoxCollider>();
    box->size = {1.5f, 1.5f, 1.5f};
    // Raising the centre by half the height stands the box on the ground, from 0 to 1.5, instead
    // of sinking it halfway in.
    box->center = {0, 0.75f, 0};
    paint = spot->add<PantDonkey>();
    paint->donkey = world.create("DonkeyModel", &spot->transform());
    paint->zebra = world.create("ZebraModel", &spot->transform());
    paint->zebra->set_active(false);

    man = make("Buyer");
    man->set_tag("donkeyBuyer");
    man->transform().set_position(home + Vec3{2, 0, 0});
    auto* agent = man->add<engine::NavMeshAgent>();
    // At speed 1 the 2 units to his stop take about two seconds, well inside the 10 s the test
    // allows.
    agent->speed = 1;
    man->add<engine::Animator>();
    GameObject* seller = make("DonkeyBuyerScript");
    buyer = seller->add<DonkeyBuyer>();
    buyer->t1 = make("BuyerStop");
    // His stop is 2 units from where he stands and his end is back at his starting place, so he
    // walks there and back.
    buyer->t1->transform().set_position(home);
    buyer->t2 = make("BuyerEnd");
    buyer->t2->transform().set_position(home + Vec3{2, 0, 0});
    frames(1);
  }
  // The hero walks into the donkey.
  void touch() {
    // The box reaches 0.75 from its centre, so at 1.1 the hero's own centre is 0.35 outside its
    // face and it is his body that meets it.
    hero()->get<engine::NavMeshAgent>()->warp(paint->transform().position() + Vec3{0, 0, -1.1f});
    ASSERT_TRUE(until([&] { return held(); }, 1)) << "the paint holds him";
    t0 = now();
  }
  bool held() { return hero()->get<Controller3DExample>()->JamJoystick; }
  // Runs up to a time counted from the touch, not for a length of time: at(2.1) after at(0.3)
  // waits another 1.8 s, so checks do not add up their delays.
  void at(double s) { seconds(t0 + s - now()); }
  float pivot_to(const char* mark) {
    return engine::distance(pivot->transform().position(),
                            world.find(mark)->transform().position());
  }

  Vec3 home;
  GameObject* pivot = nullptr;
  Follow* rig = nullptr;
  PantDonkey* paint = nullptr;
  GameObject* man = nullptr;
  DonkeyBuyer* buyer = nullptr;
  double t0 = 0;
};

TEST_F(Donkey, ThePaintHoldsTheHeroWhileTheCameraShowsTheBuyerAndTheGuards) {
  build(Constants::donkeyLevel);
  auto* anim = hero()->get<engine::Animator>();
  touch();
  EXPECT_EQ(anim->times_triggered("paintDonkey"), 1);
  // With its box off, the donkey cannot be touched and painted a second time.
  EXPECT_FALSE(paint->game_object().get<engine::BoxCollider>()->enabled()) << "painted once";
  EXPECT_TRUE(paint->donkey->active_self());
  EXPECT_TRUE(rig->enabled());

  at(0.3);
  EXPECT_FALSE(rig->enabled()) << "the camera is taken off the hero";
  // Read after the rig lets go and before the circle, as the turn is measured against this yaw.
  const float yaw0 = pivot->transform().local_euler_angles().y;
  at(2.1);
  EXPECT_FALSE(paint->donkey->active_self());
  EXPECT_TRUE(paint->zebra->active_self());
  // The hold for the paint ends between 6.4 and 6.6 s, while the zebra has been showing since 2.1
  // s at the latest.
  at(6.4);
  EXPECT_TRUE(held());
  at(6.6);
  EXPECT_FALSE(held()) << "free once the paint is on";
  ASSERT_TRUE(until([&] { return held(); }, 4)) << "held again for the buyer's shot";
  // delta_angle gives the shorter way round, so a turn of 200 degrees reads as 200 - 360 = -160.
  EXPECT_NEAR(engine::mathf::delta_angle(yaw0, pivot->transform().local_euler_angles().y), -160, 1)
      << "a 200 degree circle";
  const float toBuyer = pivot_to("CamTarget");
  // The second hold starts the buyer's shot, and the times of the shots that follow are counted
  // from it and not from the touch.
  const double shown = now();
  seconds(3.9);
  EXPECT_LT(pivot_to("CamTarget"), toBuyer) << "off to the buyer";
  EXPECT_FALSE(rig->enabled());
  // The rig is still off at 3.9 s and on again at 4.1 s, so the buyer's shot lasts about four
  // seconds.
  seconds(0.2);
  EXPECT_TRUE(rig->enabled()) << "back to the hero";
  seconds(7);
  EXPECT_TRUE(held());
  // Taken about 11 s into the shots; three seconds later the pivot must be nearer to the guards'
  // mark than this.
  const float toGuards = pivot_to("CamGuardTarget");
  seconds(3);
  EXPECT_LT(pivot_to("CamGuardTarget"), toGuards) << "off to the guards";
  EXPECT_TRUE(held());
  seconds(shown + 15.1 - now());
  EXPECT_FALSE(held()) << "his own again after the last shot";

  // The guards grew watchful 20 s after the paint.
  at(19.9);
  for (AIController* brain : world.find_objects_of_type<AIController>())
    EXPECT_NE(brain->runThreshold, PantDonkey::kWatchful);
  at(20.1);
  for (AIController* brain : world.find_objects_of_type<AIController>())
    EXPECT_FLOAT_EQ(brain->runThreshold, PantDonkey::kWatchful);
}

TEST_F(Donkey, TheBuyerWalksUpWavesAndWalksOnOnlyOnTheDonkeyLevel) {
  struct Case {
    const char* name;
    int level;
    bool comes;
  };
  const Case cases[] = {
      {"an escape level: the request is dropped", 1, false},
      {"the donkey level", Constants::donkeyLevel, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.level);
    // Gives DonkeyBuyer time to look for the tagged man. On the other level it must not have found
    // him, though he stands there just the same.
    seconds(2.1);
    EXPECT_EQ(buyer->buyer.get() == man, c.comes);
    EXPECT_EQ(logged("buyer found Buyer"), c.comes);
    const Vec3 from = man->transform().position();
    touch();
    frames(2);
    // The flag is cleared in both cases. A request that is dropped must not stay set, or it would
    // still be waiting for a later buyer.
    EXPECT_FALSE(PantDonkey::MOVE_BUYER) << "a one-shot request";
    auto* anim = man->get<engine::Animator>();
    EXPECT_EQ(anim->get_bool("is_walking"), c.comes);
    // Off the donkey level the paint still holds the hero, but the buyer must stay where he is
    // with loopControll at 0.
    if (!c.comes) {
      seconds(5);
      EXPECT_LT(engine::distance(man->transform().position(), from), 0.01f);
      EXPECT_EQ(buyer->loopControll, 0);
      continue;
    }
    ASSERT_TRUE(until([&] { return buyer->loopControll == 1; }, 10)) << "reaches his stop";
    EXPECT_FALSE(anim->get_bool("is_walking"));
    EXPECT_EQ(anim->times_triggered("waving"), 1);
    Vec3 toHero = hero()->transform().position() - man->transform().position();
    toHero.y = 0;
    // The hero is almost 7 units away beside the donkey, so the buyer has to turn from his walking
    // direction to wave at him; 0.9 allows about 26 degrees.
    EXPECT_GT(engine::dot(man->transform().forward(), toHero.normalized()), 0.9f);
    seconds(2.1);
    EXPECT_TRUE(anim->get_bool("is_walking")) << "on to the end";
    ASSERT_TRUE(until([&] { return buyer->loopControll == 2; }, 10));
    EXPECT_FALSE(anim->get_bool("is_walking"));
    EXPECT_LT(engine::distance(man->transform().position(), buyer->t2->transform().position()), 2);
    // Three more seconds show that the walk ends at stage 2: he does not start over, and the wave
    // count stays at one.
    seconds(3);
    EXPECT_EQ(buyer->loopControll, 2);
    EXPECT_EQ(anim->times_triggered("waving"), 1);
  }
}

}  // namespace
