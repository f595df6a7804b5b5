// The character kit's abilities: start and stop conditions and the
// destination state, as the hero's punch uses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kits/character_ability.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::CharacterAbility;
using engine::CharacterKit;

// One flag drives both conditions in opposite ways, so the punch may start exactly when it may not
// stop.
bool g_can_punch = true;

class Punch : public engine::Behaviour<Punch, CharacterAbility> {
 public:
  std::vector<std::string> trace;
  bool CanStartAbility() override { return g_can_punch; }
  bool CanStopAbility() override { return !g_can_punch; }
  std::string GetDestinationState() override { return "myPunch.Punch"; }

 protected:
  void ability_started() override { trace.push_back("start"); }
  void ability_stopped() override { trace.push_back("stop"); }
};

// Fills the first two slots, so that the punch sits at index 2 and is found by its position.
class Idle : public engine::Behaviour<Idle, CharacterAbility> {};

class CharacterAbilityTest : public vtest::SceneTest {
 protected:
  void SetUp() override {
    // The flag outlives each fixture and tests may leave it false, so it is set again before every
    // test.
    g_can_punch = true;
    auto* hero = make("Fighter");
    kit = hero->add<CharacterKit>();
    auto* a = hero->add<Idle>();
    auto* b = hero->add<Idle>();
    punch = hero->add<Punch>();
    kit->abilities = {a, b, punch};
  }
  CharacterKit* kit = nullptr;
  Punch* punch = nullptr;
};

TEST_F(CharacterAbilityTest, PunchStartsWhileAllowedAndStopsOnceNoLonger) {
  CharacterAbility* third = kit->ability_at(2);
  ASSERT_EQ(third, punch);
  // One past the last of three abilities gives null, not an out-of-range read.
  EXPECT_EQ(kit->ability_at(3), nullptr);
  EXPECT_TRUE(kit->try_start_ability(third));
  EXPECT_TRUE(punch->is_active());
  EXPECT_EQ(kit->destination_state(), "myPunch.Punch");
  EXPECT_FALSE(kit->try_start_ability(third));  // already going
  frames(3);
  EXPECT_TRUE(punch->is_active());  // may not stop yet
  g_can_punch = false;
  // Nobody asks for a stop here: the kit checks the condition itself during the frame, since
  // auto_stop was left as it was.
  frames(1);
  EXPECT_FALSE(punch->is_active());
  EXPECT_EQ(kit->destination_state(), "");
  EXPECT_FALSE(kit->try_start_ability(third));  // may not start now
  EXPECT_EQ(punch->trace, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(CharacterAbilityTest, ADisabledAbilityDoesNotStartAndForceStopsIgnoreTheCondition) {
  punch->set_enabled(false);
  EXPECT_FALSE(kit->try_start_ability(punch));
  punch->set_enabled(true);
  punch->auto_stop = false;
  EXPECT_TRUE(kit->try_start_ability(punch));
  g_can_punch = false;
  frames(2);
  EXPECT_TRUE(punch->is_active());  // nobody stops it on its own
  // With the flag true CanStopAbility refuses, so the plain stop fails and only the forced one,
  // with true as its second argument, gets through.
  g_can_punch = true;
  EXPECT_FALSE(kit->try_stop_ability(punch));
  EXPECT_TRUE(kit->try_stop_ability(punch, true));
  EXPECT_FALSE(punch->is_active());
}

TEST_F(CharacterAbilityTest, AnAutoStartingAbilityStartsWhenItMay) {
  // The start is tried again as frames pass: two refusals do not use it up, and the first frame
  // with the flag true begins the punch.
  punch->auto_start = true;
  g_can_punch = false;
  frames(2);
  EXPECT_FALSE(punch->is_active());
  g_can_punch = true;
  frames(1);
  EXPECT_TRUE(punch->is_active());
}

}  // namespace
