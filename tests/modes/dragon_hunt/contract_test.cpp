// The contract drawn from the saved "RandomLevel" when the hunt starts.
#include <set>
#include <string>

#include "level_flow/level_win_fail.h"
#include "modes/dragon_hunt/dragons_contract_controller.h"
#include "tests/modes/dragon_hunt/hunt_fixture.h"

namespace vtest {
namespace {

// The expected reward is worked out from the dragons found in the scene and not from the
// generator's own sums, so a mistake in those sums cannot hide itself.
class ContractTest : public HuntTest {
 protected:
  // What each type is worth, by the names its dragons carry in the scene.
  static int value_of(const std::string& name) {
    // Here rfind with position 0 tests for a prefix, so numbered names such as "GroundDragon2"
    // match. A name that fits neither line counts as 2000.
    if (name.rfind("GroundDragon", 0) == 0) return 1000;
    if (name == "StraightDragon" || name.rfind("FlyingDragon", 0) == 0) return 1500;
    return 2000;
  }
};

struct LevelCase {
  int saved;    // "RandomLevel"
  int draws;    // contract level / 8 + 1
  int highest;  // the highest type a draw may pick
};

// Four saved levels with 20 seeds each give 80 loads. Which dragons come is random, so the checks
// are limits and sums that must hold for every seed.
TEST_F(ContractTest, EverySavedLevelDrawsACountedContractOfPresentDragons) {
  skip_tutorial();
  const LevelCase cases[] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 1}, {18, 3, 2}};
  for (const LevelCase& c : cases) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("RandomLevel " + std::to_string(c.saved) + ", seed " + std::to_string(seed));
      // Statics outlive a scene load, so they are reset before each one. The log is emptied as
      // well, or the count of "Spawning " lines would include earlier seeds.
      reset_shared_statics(world);
      app::reset_game_statics();
      prefs().set_int("RandomLevel", c.saved);
      world.log().clear();
      load(seed);
      DragonsSceneBehaviour* scene = hunt();
      ASSERT_TRUE(scene);

      EXPECT_EQ(log_count("Spawning "), c.draws);
      std::set<int> typesDrawn;
      for (const auto& l : world.log().lines()) {
        // The text " of type " is 9 characters long, so at + 9 is where the number begins. The set
        // folds repeated draws of one type together, which is why only its upper limit is checked.
        const auto at = l.text.find(" of type ");
        if (l.text.rfind("Spawning ", 0) == 0 && at != std::string::npos)
          typesDrawn.insert(std::stoi(l.text.substr(at + 9)));
      }
      for (int t : typesDrawn) EXPECT_LE(t, c.highest);

      const auto present = live_dragons();
      int reward = 0;
      for (DragonController* d : present) reward += value_of(d->game_object().name());
      const int total = static_cast<int>(present.size());
      EXPECT_EQ(scene->TotalDragonCount, total);
      EXPECT_EQ(scene->dragons.size(), present.size());
      EXPECT_EQ(Constants::Total_Dragons, total);
      EXPECT_EQ(Constants::CashReward, reward);
      // The cast cuts the fraction off: a reward of 2500 gives 12.5, which becomes 12.
      EXPECT_EQ(Constants::Level_XP, static_cast<int>(static_cast<float>(reward) * 0.005f));
      EXPECT_EQ(Constants::Level_Message, "Kill " + std::to_string(total) + " Dragons.");
      EXPECT_EQ(Constants::Selected_Level, -1);
      EXPECT_TRUE(logged("Total Spawned " + std::to_string(total)));
      EXPECT_GE(total, 1);
      // The last dragon of a type is never drawn: n stays below the type's count.
      EXPECT_FALSE(dragon("GroundDragon3"));
      EXPECT_FALSE(dragon("FlyingDragon2"));
      EXPECT_FALSE(dragon("RunnerDragon2"));
    }
  }
}

// No "RandomLevel" is saved in this test. The final comparison needs both sizes to turn up within
// the 20 seeds, so a change in how random numbers are used can upset it without breaking the
// contract itself.
TEST_F(ContractTest, TheFirstContractIsOneOrTwoGroundFireBreathers) {
  skip_tutorial();
  std::set<int> sizes;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    reset_shared_statics(world);
    app::reset_game_statics();
    world.log().clear();
    load(seed);
    ASSERT_EQ(log_count("of type 0"), 1);
    const auto present = live_dragons();
    for (DragonController* d : present) {
      EXPECT_TRUE(d->isGrounded);
      EXPECT_TRUE(d->isFireBreather);
    }
    sizes.insert(static_cast<int>(present.size()));
  }
  EXPECT_EQ(sizes, (std::set<int>{1, 2}));
}

// The generator on its own, with hand-made types of plain objects.
class GeneratorTest : public HuntTest {
 protected:
  // Each object is made inactive, so one found active later was switched on by init. The number of
  // entries in the argument is the number of types, and each entry is that type's count of
  // dragons.
  DragonsContractController* generator(std::vector<int> objectsPerType) {
    engine::GameObject* g = make("Contract");
    auto* c = g->add<DragonsContractController>();
    for (int n : objectsPerType) {
      DragonDefination kind;
      kind.value = 10;
      for (int i = 0; i < n; ++i) {
        engine::GameObject* o = make("Dragon");
        o->set_active(false);
        kind.typeObjects.emplace_back(o);
      }
      c->dragons.push_back(kind);
    }
    return c;
  }
  DragonsSceneBehaviour* controller() { return make("Scene")->add<DragonsSceneBehaviour>(); }
  // Each test yields 0 or 1, which is added to the count. Only the given generator's own objects
  // are looked at, so those left from earlier seeds do not matter.
  static int switched_on(const DragonsContractController& c) {
    int n = 0;
    for (const auto& kind : c.dragons)
      for (const auto& o : kind.typeObjects) n += o.get() && o.get()->active_self();
    return n;
  }
};

// The sum 10 * switched_on catches a dragon paid for twice: with three switched on the reward must
// be 30, however often they were drawn. The limit of 4 is the five objects less the last.
TEST_F(GeneratorTest, ATypeDrawnAgainCountsEachDragonOnce) {
  // One type of five, many draws: every draw picks it again.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    world.random().reseed(seed);
    DragonsContractController* c = generator({5});
    c->levelWithHomogeniousProb = 8;
    c->maxTypesAtOnce = 8;  // one more draw each level
    prefs().set_int("RandomLevel", 7);
    DragonsSceneBehaviour* scene = controller();
    c->init(*scene);
    EXPECT_EQ(scene->TotalDragonCount, switched_on(*c));
    EXPECT_EQ(Constants::CashReward, 10 * switched_on(*c));
    EXPECT_LE(scene->TotalDragonCount, 4);
  }
}

// The level count is smaller than the number of types, so the whole-number division gives zero.
// Exactly three draws must still be logged.
TEST_F(GeneratorTest, FewerLevelsPerDrawThanOneStillDraws) {
  DragonsContractController* c = generator({3, 3});
  c->levelWithHomogeniousProb = 3;
  c->maxTypesAtOnce = 8;  // 3 / 8 is 0: counted as one level per draw
  prefs().set_int("RandomLevel", 3);
  DragonsSceneBehaviour* scene = controller();
  c->init(*scene);
  EXPECT_EQ(log_count("Spawning "), 3);
  EXPECT_EQ(scene->TotalDragonCount, switched_on(*c));
}

// With no type to pick from, init must skip the draws but still finish its bookkeeping: the total
// is logged and the selected level becomes -1.
TEST_F(GeneratorTest, AContractWithoutTypesDrawsNothing) {
  DragonsContractController* c = generator({});
  prefs().set_int("RandomLevel", 9);
  DragonsSceneBehaviour* scene = controller();
  c->init(*scene);
  EXPECT_EQ(scene->TotalDragonCount, 0);
  EXPECT_EQ(log_count("Spawning "), 0);
  EXPECT_TRUE(logged("Total Spawned 0"));
  EXPECT_EQ(Constants::Selected_Level, -1);
}

}  // namespace
}  // namespace vtest
