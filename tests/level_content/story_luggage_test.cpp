// Level 10's luggage hall in the real "Quorvale": the belt that lays its
// points, the first point the hero touches, the bag he puts down at the last
// hint and the metal detector on the way out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "level_content/check_conveyer_belt_is_enpty.h"
#include "level_content/conveyer_belt_controller.h"
#include "level_content/get_bag_from_conveyer_belt.h"
#include "level_content/guard_alert.h"
#include "level_content/metal_dector.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/player_put_bag_on_metal_detector.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Fills the luggage belt on the simulated clock and checks what its points carry, then what
// follows when the hero touches one, puts his own bag down or passes the detector. Points and
// passengers are found by tag, and a point's bag is read from its CheckConveyerBeltIsEnpty. Tests
// that need the full belt wait 8.5 s after loading, by which time all sixteen points are out. The
// alarm is judged over all the AIControllers in the level, through a pair of helpers that demand
// either that every guard is alerted or that none is.
class LuggageStory : public vtest::QuorvaleSceneTest {
 protected:
  std::vector<GameObject*> points() { return world.find_all_with_tag("luggageOnCoveyer"); }
  CheckConveyerBeltIsEnpty* slot(GameObject* p) { return p->get<CheckConveyerBeltIsEnpty>(); }
  engine::Animator* anim() { return hero()->get<engine::Animator>(); }
  GetBagFromConveyerBelt* taker() { return hero()->get<GetBagFromConveyerBelt>(); }
  std::vector<AIController*> brains() { return world.find_objects_of_type<AIController>(); }
  // A guard counts when all three fields are set. With no guards at all the answer is false, so an
  // empty hall cannot pass for an alarm.
  bool every_guard_alerted() {
    for (AIController* b : brains())
      if (b->runThreshold != 100 || !b->isNeedToChase || !b->isAlert) return false;
    return !brains().empty();
  }
  // Not the opposite of the helper above: with some guards alerted and some not, both are false.
  // With no guards this one is true.
  bool no_guard_alerted() {
    for (AIController* b : brains())
      if (b->runThreshold == 100 || b->isAlert) return false;
    return true;
  }
  // The points ride close together: one is taken off the belt onto a clear
  // spot of the hall, and the hero is put on it.
  void touch(GameObject* p) {
    p->transform().set_position({36, 0.6f, 27.5f});
    hero()->get<engine::NavMeshAgent>()->warp({36, 0, 27.5f});
  }
  // A sum over all passengers, to be compared with passengers(): it matches when each has been
  // told once, and a second round would double it.
  int passengers_told() {
    int told = 0;
    for (GameObject* p : world.find_all_with_tag("conveyerPassenger"))
      told += p->get<engine::Animator>()->times_triggered("luggageIsGone");
    return told;
  }
  int passengers() { return static_cast<int>(world.find_all_with_tag("conveyerPassenger").size()); }
};

TEST_F(LuggageStory, SixteenPointsArriveHalfASecondApart) {
  load(10);
  std::vector<double> arrivals;
  std::size_t seen = points().size();
  ASSERT_EQ(seen, 0u) << "nothing on the belt before its first wait";
  // Sixteen points with fifteen gaps of 0.5 s span 7.5 s, so running to 10 s leaves time for a
  // seventeenth to show up and fail the count.
  while (now() < 10) {
    frames(1);
    // Points that appear in the same frame get the same time, so two at once show as a gap of 0
    // and fail below.
    for (std::size_t n = points().size(); seen < n; ++seen) arrivals.push_back(now());
  }
  ASSERT_EQ(arrivals.size(), 16u);
  for (std::size_t i = 1; i < arrivals.size(); ++i)
    EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.5, 1.0 / 60 + 1e-6) << "point " << i;
  // Each point came at the belt's spawn and rides toward the end.
  auto* feed = world.find_object_of_type<ConveyerBeltController>();
  for (GameObject* p : points()) {
    EXPECT_EQ(p->transform().parent(), &feed->luggageGrandDaddy->transform());
    // The end lies toward smaller x, so a point still at the spawn would fail.
    EXPECT_LT(p->transform().position().x, feed->luggagePintPos->transform().position().x);
  }
}

TEST_F(LuggageStory, OnLevelTenEveryPointDrawsABagAmongTheKindsTheBeltHas) {
  struct Case {
    const char* name;
    std::vector<std::string> kinds;  // "" is a kind not carried
  };
  const Case cases[] = {
      {"five kinds", {"A", "B", "C", "D", "E"}},
      // Fewer kinds than the belt is laid out for: none drawn past the list.
      {"two kinds", {"A", "B"}},
      {"one kind empty", {"A", "B", "", "D", "E"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(10);
    auto* feed = world.find_object_of_type<ConveyerBeltController>();
    // Replaced right after loading, before the belt's first wait is over, so no point has drawn
    // from the level's own list.
    feed->luggageList.clear();
    std::set<std::string> carried;
    for (const std::string& k : c.kinds) {
      // An empty kind still takes its place in the list as a null entry, so it can be drawn and
      // leaves that point without a bag.
      feed->luggageList.emplace_back(k.empty() ? nullptr : world.create_template(k));
      if (!k.empty()) carried.insert(k);
    }
    seconds(8.5);
    ASSERT_EQ(points().size(), 16u);
    int bags = 0;
    for (GameObject* p : points()) {
      GameObject* bag = slot(p)->child.get();
      // The flag and the child must agree at every point, whether or not a bag was drawn.
      EXPECT_EQ(slot(p)->isEmpty, bag == nullptr);
      if (!bag) continue;
      ++bags;
      EXPECT_EQ(bag->transform().parent(), &p->transform());
      EXPECT_TRUE(carried.count(bag->name())) << bag->name();
    }
    // The sizes are equal when no kind is empty, and then all sixteen points must have a bag. With
    // one of five empty about 16 x 4/5, or 13, are expected; the draw is random, so 9 to 15 pass.
    if (carried.size() == c.kinds.size())
      EXPECT_EQ(bags, 16) << "on level 10 every point gets one";
    else
      EXPECT_TRUE(bags > 8 && bags < 16) << bags << " of 16 with one kind of five empty";
  }
}

TEST_F(LuggageStory, ElsewhereAboutHalfThePointsDrawOne) {
  load(11);
  EXPECT_FALSE(world.find_object_of_type<ConveyerBeltController>())
      << "the hall's belt is level 10's alone";
  // A belt of its own, on a test copy of the level.
  GameObject* point = world.create_template("Point");
  // The tag and the slot go on the template, so that the belt's copies are found by points() and
  // read by slot().
  point->set_tag("luggageOnCoveyer");
  point->add<CheckConveyerBeltIsEnpty>();
  auto* feed = make("Belt")->add<ConveyerBeltController>();
  feed->beltPoint = point;
  feed->luggagePintPos = make("Spawn");
  for (const char* k : {"A", "B", "C", "D", "E"})
    feed->luggageList.emplace_back(world.create_template(k));
  seconds(8.5);
  ASSERT_EQ(points().size(), 16u);
  int bags = 0;
  for (GameObject* p : points()) bags += slot(p)->child ? 1 : 0;
  // Half of sixteen is 8. The draw is random, so anything from 4 to 12 passes.
  EXPECT_GT(bags, 3);
  EXPECT_LT(bags, 13);
}

TEST_F(LuggageStory, OnlyTheFirstPointTouchedCounts) {
  struct Case {
    const char* name;
    bool bagFirst;
    bool onHead;  // the level listed among those that carry it on the head
  };
  for (const Case c :
       {Case{"an empty point first", false, false}, Case{"a bag in the hand", true, false},
        Case{"a bag on the head", true, true}}) {
    SCOPED_TRACE(c.name);
    load(10);
    // Level 10, the one loaded, is in the list, and that selects carrying on the head. It is set
    // before the touch, when the choice is made.
    if (c.onHead) taker()->levelsForLuggageOnHead = {3, 10};
    GameObject* fireStick = taker()->firingJoystick.get();
    ASSERT_TRUE(fireStick);
    // Remembered because the stick must stay as it was when the bag goes in the hand, and is
    // hidden when it goes on the head.
    const bool stickShown = fireStick->active_self();
    // Were the flag left on, the later check that a bag in the hand sets it would prove nothing,
    // and the empty-point case would fail.
    anim()->set_bool("moveWithBag", false);  // his own bag put by
    seconds(8.5);
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    // first is the earliest point that fits the case. second is another one and must hold a bag in
    // every case, since leaving an empty point alone would show nothing.
    for (GameObject* p : points()) {
      const bool bag = slot(p)->child != nullptr;
      if (!first && bag == c.bagFirst)
        first = p;
      else if (!second && bag)
        second = p;
    }
    ASSERT_TRUE(first && second) << "the belt holds a point of each kind";
    // Read before the touch, while the bag is still on its point. For an empty point it is null,
    // and the taker's bag must then be null too.
    GameObject* bag = slot(first)->child.get();
    touch(first);
    // The taker switches itself off at the first touch, with or without a bag; this is the sign
    // that the touch was handled.
    ASSERT_TRUE(until([&] { return !taker()->enabled(); }, 1));
    EXPECT_EQ(passengers_told(), passengers());
    EXPECT_GT(passengers(), 0);
    EXPECT_EQ(taker()->playerGotLuggage, c.bagFirst);
    EXPECT_EQ(taker()->bag.get(), bag);
    if (c.bagFirst) {
      EXPECT_TRUE(every_guard_alerted());
      EXPECT_EQ(bag->transform().parent(), &taker()->playerHand->transform());
      GameObject* pose = (c.onHead ? taker()->luggageOnHeadPos : taker()->luggagePos).get();
      // Compared in local terms, since the bag now hangs from the hand and moves with it.
      EXPECT_LT(
          engine::distance(bag->transform().local_position(), pose->transform().local_position()),
          1e-4f);
      EXPECT_EQ(taker()->isLuggageOnHead, c.onHead);
      // The two ways of carrying exclude each other: in the hand the flag is set and the trigger
      // left alone, on the head the reverse.
      EXPECT_EQ(anim()->get_bool("moveWithBag"), !c.onHead);
      EXPECT_EQ(anim()->times_triggered("luggageOnHead"), c.onHead ? 1 : 0);
      EXPECT_EQ(fireStick->active_self(), c.onHead ? false : stickShown);
      if (c.onHead) {
        EXPECT_FLOAT_EQ(taker()->guidingArrow->transform().local_position().y,
                        GetBagFromConveyerBelt::kArrowOverHead);
      }
    } else {
      EXPECT_TRUE(no_guard_alerted()) << "an empty point gives nothing away";
      EXPECT_FALSE(anim()->get_bool("moveWithBag"));
    }
    // A later point, bag or not, is not taken.
    GameObject* later = slot(second)->child.get();
    touch(second);
    // Thirty frames give a second take time to happen before its absence is checked.
    frames(30);
    EXPECT_EQ(slot(second)->child.get(), later);
    EXPECT_EQ(later->transform().parent(), &second->transform());
    EXPECT_EQ(passengers_told(), passengers()) << "the passengers are told once";
  }
}

TEST_F(LuggageStory, TheHeroPutsHisBagDownAtTheLastHintAndTheGuardsComeLater) {
  load(10);
  auto* security = world.find_object_of_type<PlayerPutBagOnMetalDetector>();
  ASSERT_TRUE(security);
  GameObject* own = security->playerBag.get();
  EXPECT_TRUE(own->active_self()) << "he comes with his bag";
  EXPECT_TRUE(anim()->get_bool("moveWithBag"));
  // The count is static, so the test can set it directly instead of walking the hero through the
  // hints.
  PlayerLevelEndEscape::HINT_COUNT = 2;
  frames(5);
  EXPECT_TRUE(own->active_self()) << "not before the last hint";
  PlayerLevelEndEscape::HINT_COUNT = 3;
  frames(1);
  const double down = now();
  EXPECT_FALSE(own->active_self());
  EXPECT_FALSE(anim()->get_bool("moveWithBag"));
  GameObject* riding = world.find("RidingBag");
  ASSERT_TRUE(riding);
  const Vec3 end = security->targetPos->transform().position();
  const float start = engine::distance(riding->transform().position(), end);
  // The guards must still be calm when the bag goes down, or the delay measured next would mean
  // nothing.
  EXPECT_TRUE(no_guard_alerted());
  ASSERT_TRUE(until([&] { return every_guard_alerted(); }, 3));
  EXPECT_NEAR(now() - down, PlayerPutBagOnMetalDetector::kAlertAfter, 0.03);
  EXPECT_LT(engine::distance(riding->transform().position(), end), start);
  // The full ride is waited out on top of the alert delay already passed, so the bag has had more
  // than its time to arrive.
  seconds(PlayerPutBagOnMetalDetector::kRide);
  EXPECT_LT(engine::distance(riding->transform().position(), end), 0.01f) << "rides 25 s";
  // HINT_COUNT is still 3 at this point; a target of 999 keeps it from matching again.
  EXPECT_EQ(security->hintTarget, 999) << "once";
}

TEST_F(LuggageStory, TheDetectorAtTheExitTurnsRedPulsesAndCallsEveryGuard) {
  load(10);
  auto* detector = world.find_object_of_type<MetalDector>();
  ASSERT_TRUE(detector);
  engine::Light* lamp = detector->directionalLight.get();
  const float dim = lamp->intensity;
  // The lamp has to start below the top of the pulse, or there would be no climb to measure.
  ASSERT_LT(dim, guard_alert::kPulseTop);
  hero()->get<engine::NavMeshAgent>()->warp(detector->transform().position());
  // The detector's collider being switched off shows that it has gone off, and keeps the hero from
  // setting it off again.
  ASSERT_TRUE(
      until([&] { return !detector->game_object().get<engine::Collider>()->enabled(); }, 1));
  EXPECT_EQ(lamp->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(every_guard_alerted());
  EXPECT_TRUE(detector->metalDetectorSFX->is_playing());
  // Up by 0.01 a frame to full, then down to half, then up again: a step
  // as it goes off, one at that frame's end, then one a frame.
  frames(10);
  // Two steps by the time the wait returns and ten more here make twelve, or 0.12.
  EXPECT_NEAR(lamp->intensity, dim + 0.12f, 0.005f);
  EXPECT_TRUE(until([&] { return lamp->intensity >= guard_alert::kPulseTop; }, 2));
  EXPECT_TRUE(until([&] { return lamp->intensity <= guard_alert::kPulseBottom; }, 2));
  // Taken at the turning point, so the rise three frames later shows that the pulse repeats and
  // does not stop at the bottom.
  const float low = lamp->intensity;
  frames(3);
  EXPECT_GT(lamp->intensity, low);
}

TEST_F(LuggageStory, TheHallStaysEmptyOnOtherLevels) {
  load(9);
  EXPECT_FALSE(world.find("LevelStories/Level10Story")) << "switched off";
  EXPECT_FALSE(world.find_object_of_type<MetalDector>());
  // Long enough to tell: on level 10 sixteen points half a second apart are out within 8.5 s, so
  // the first comes within one second.
  seconds(1);
  EXPECT_TRUE(points().empty());
  EXPECT_FALSE(anim()->get_bool("moveWithBag"));
}

}  // namespace
