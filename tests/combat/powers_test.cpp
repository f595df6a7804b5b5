// The HUD's powers in "ArmsYard": the time bomb and its explosion, the gas,
// the vaults and barrels, the air strike and the mine ring, pressed through
// their buttons as a finger would.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/air_strike_script.h"
#include "combat/gas_cylinder_script.h"
#include "combat/gernade_script.h"
#include "combat/mine_item_script.h"
#include "combat/power_mine_script.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/kits/mesh_breaker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_mesh.h"
#include "tests/combat/arms_yard_fixture.h"

namespace {

using engine::Vec3;
using vtest::ArmsYardTest;

// Loads "ArmsYard" for each test, sets a power off and steps simulated time until its effects show
// in health, live object counts and flags. Powers holds the shared lookups and the button press,
// and the vault, air strike and mine suites derive from it to run the same steps over a table of
// cases. JetFrameRates builds its own world instead, because its frame time is chosen at
// construction. Objects are looked up after the scene loads, and a test that listens for the
// strike's end removes its handler, which refers to a local counter.
class Powers : public ArmsYardTest {
 protected:
  void SetUp() override {
    ArmsYardTest::SetUp();
    load();
    strike = named("AirStrike")->get<AirStrikeScript>();
  }
  // The frame stepped here lets the game act on the press, so a time read just after it is already
  // one frame past the press.
  void press(const char* button) {
    driver().press_ui_button(button);
    frames(1);
  }
  AirStrikeScript* strike = nullptr;
  engine::GameObject* jet() { return strike->jet.get(); }
  // Borrows the time bomb's own explosion, so a test can place a blast directly without waiting
  // for the countdown.
  engine::GameObject* explosionTemplate() {
    return named("TimeBomb")->get<GernadeScript>()->explosions.get();
  }
};

TEST_F(Powers, TimeBombCountsDownFromTenAndBlowsUpElevenSecondsAfterThePress) {
  clearGuards();
  put(*named("GuardA"), {1, 0, 1});
  frames(2);
  auto* bomb = named("TimeBomb")->get<GernadeScript>();
  press("GrenadeButton");
  const double pressed = now();
  EXPECT_EQ(bomb->Remtime->text, "10");
  EXPECT_TRUE(bomb->timePanel->active_self());
  EXPECT_FALSE(bomb->GernadeSprite->active_self());
  ASSERT_TRUE(bomb->obj);
  seconds(5);
  EXPECT_EQ(bomb->Remtime->text, "5");
  // Five of the eleven seconds are already gone, so about six remain and the limit of 8 leaves two
  // to spare.
  ASSERT_TRUE(until([&] { return live("Explosion") > 0; }, 8));
  EXPECT_NEAR(now() - pressed, 11, 0.05);
  EXPECT_TRUE(Constants::TimeBombUsed);
  EXPECT_FALSE(bomb->timePanel->active_self());
  EXPECT_FALSE(bomb->obj->active_self());
  // A blast hurts only in its first 0.1 s, so 0.2 s is enough for the damage to be final.
  seconds(0.2);
  EXPECT_LE(health("GuardA")->health, 0) << "the blast kills a guard beside the bomb";
  seconds(1);
  EXPECT_FALSE(bomb->game_object().active_self()) << "single use";
}

TEST_F(Powers, GasHitsEveryGuardWithAHundred) {
  // With 150 the guard outlives the gas, which shows that it subtracts 100 rather than killing
  // outright.
  health("GuardB")->health = 150;
  auto* sleeper = named("Gunner")->get<AIController>();
  ASSERT_FALSE(sleeper->isAlert);
  auto* gas = named("GasCylinder")->get<gasCylinderScript>();
  press("GasButton");
  // The two waits bracket the eleventh second: nothing may have happened at 10.9 s, and all of it
  // must have by 11.1 s.
  seconds(10.9);
  EXPECT_EQ(health("GuardA")->health, 100);
  seconds(0.2);
  EXPECT_LE(health("GuardA")->health, 0);
  EXPECT_EQ(health("GuardB")->health, 50) << "more than 100 survives";
  EXPECT_LE(health("Gunner")->health, 0) << "asleep and far away, hit all the same";
  EXPECT_EQ(health("Worker")->health, 100) << "bystanders are no guards";
  EXPECT_FALSE(gas->game_object().active_self());
  EXPECT_EQ(live("Explosion"), 0) << "gas makes no explosion";
}

TEST_F(Powers, ExplosionCountsOnlyInItsFirstTenthOfASecond) {
  clearGuards();
  engine::GameObject* early = named("GuardA");
  engine::GameObject* late = named("GuardB");
  put(*early, {2, 0, 0});
  put(*late, {8, 0, 0});
  // Enough health to survive the blast, so its strength can be read off: 6000 - 5000 = 1000.
  health("GuardA")->health = 6000;
  frames(2);
  engine::GameObject* blast = world.instantiate(*explosionTemplate(), {0, 0.5f, 0}, {});
  seconds(0.15);
  EXPECT_EQ(health("GuardA")->health, 1000) << "5000 from the blast";
  // Now about 1.8 from the blast's centre, closer than the 2 at which the first guard was hit.
  // Only the elapsed time can spare him, not the distance.
  put(*late, {1.5f, 0, 1});
  seconds(1);
  EXPECT_EQ(health("GuardB")->health, 100) << "after 0.1 s the blast hurts nobody";
  // Brings the total to 0.15 + 1 + 4 = 5.15 s, just past the effect's 5 s.
  seconds(4);
  EXPECT_FALSE(blast->active_self()) << "the effect goes after 5 s";
}

// One vault by scene name, and whether a blast beside it should shift it. Both kinds must show the
// door effect.
struct VaultCase {
  const char* vault;
  bool moves;
};

class Vaults : public Powers, public ::testing::WithParamInterface<VaultCase> {};

TEST_P(Vaults, BlastOpensTheVaultAndShowsItsEffect) {
  clearGuards();
  engine::GameObject* vault = named(GetParam().vault);
  const Vec3 before = vault->transform().position();
  // The blast goes off 1.5 to the +x side, so a push drives the vault towards -x and the
  // difference measured below comes out positive.
  world.instantiate(*explosionTemplate(), before + Vec3{1.5f, 0, 0}, {});
  seconds(1);
  EXPECT_EQ(live("DoorExplosion"), 1);
  const float moved = before.x - vault->transform().position().x;
  if (GetParam().moves)
    EXPECT_GT(moved, 0.01f) << "pushed towards -x";
  else
    EXPECT_NEAR(moved, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Vaults,
                         ::testing::Values(VaultCase{"Vault", true},
                                           VaultCase{"VaultBodiless", false}),
                         [](const auto& info) { return std::string(info.param.vault); });

TEST_F(Powers, BulletsSetOffBothBarrels) {
  clearGuards();
  // The layer-24 barrel stands ahead of the hero.
  engine::GameObject* blastBarrel = named("BlastBarrel");
  // Stands the hero 4 short of the barrel along z and 0.3 to the side, so that a shot straight
  // ahead meets it. The second barrel gets the same offset.
  put(*hero, blastBarrel->transform().position() + Vec3{-0.3f, 0, -4});
  frames(2);
  shoot(0, 1);
  ASSERT_TRUE(until([&] { return logged("Barrel Blasts"); }, 1));
  // One more frame after the log line, so the destruction has taken effect before the lookup by
  // name must find nothing.
  frames(1);
  EXPECT_EQ(named("BlastBarrel"), nullptr) << "destroyed";
  EXPECT_EQ(live("BarrelBlasts"), 1);

  engine::GameObject* barrel = named("ExplodingBarrel");
  put(*hero, barrel->transform().position() + Vec3{-0.3f, 0, -4});
  frames(2);
  shoot(0, 1);
  // Unlike the first barrel, this one stays in the scene after it bursts, with its renderer and
  // collider switched off, so its pointer can still be read.
  auto* breaker = barrel->get<engine::MeshBreaker>();
  ASSERT_TRUE(until([&] { return breaker->exploded(); }, 1));
  EXPECT_FALSE(barrel->get<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(barrel->transform().find("BlastParticle")->game_object().active_self());
  EXPECT_FALSE(barrel->get<engine::Collider>()->enabled());
}

// A saved level with the bombs it should drop and the damage of a single blast, not of the whole
// strike.
struct StrikeCase {
  int level;
  int bombs;
  float damage;
};

class AirStrikes : public Powers, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(AirStrikes, StrengthFollowsTheSavedLevel) {
  clearGuards();
  // Saved before the button is pressed, so the strike is launched with this level in place.
  PreferenceManager::setAirStrikeLevel(GetParam().level);
  put(*named("GuardA"), {1, 0, 1});
  // Far more than the heaviest case could take, 18 bombs of 90 or 1620 in all, so the health lost
  // is the full sum of the blasts.
  health("GuardA")->health = 10000;
  frames(2);
  int completions = 0;
  auto token = AirStrikeScript::OnAirstrikeComplete.add([&] { ++completions; });
  press("AirStrikeButton");
  ASSERT_TRUE(until([&] { return strike->bombsDropped; }, 2));
  EXPECT_EQ(live("AirBomb"), GetParam().bombs);
  EXPECT_EQ(Constants::AIRSTRIKE_DAMAGE, GetParam().damage);
  seconds(5.1);
  const float taken = 10000 - health("GuardA")->health;
  EXPECT_GE(taken, GetParam().damage) << "at least one blast reached the guard beside him";
  // The loss must be a whole number of blasts: at 60 each, three blasts take 180 and leave no
  // remainder.
  EXPECT_NEAR(std::fmod(taken, GetParam().damage), 0, 1e-3f) << "each blast hurts him once";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(live("AirBomb"), 0) << "every bomb back in the pool";
  AirStrikeScript::OnAirstrikeComplete.remove(token);
}

// The damages fit 30 + 5 * level: 35 at level 1, 60 at level 6 and 90 at level 12.
INSTANTIATE_TEST_SUITE_P(Levels, AirStrikes,
                         ::testing::Values(StrikeCase{1, 10, 35}, StrikeCase{6, 14, 60},
                                           StrikeCase{12, 18, 90}),
                         [](const auto& info) { return std::to_string(info.param.level); });

TEST_F(Powers, APauseHoldsTheJetTheBombsAndTheEnd) {
  clearGuards();
  int completions = 0;
  auto token = AirStrikeScript::OnAirstrikeComplete.add([&] { ++completions; });
  press("AirStrikeButton");
  ASSERT_TRUE(until([&] { return strike->bombsDropped; }, 2));
  frames(3);
  engine::GameObject* plane = jet();
  const Vec3 jetAt = plane->transform().position();
  Methods::pauseGame();
  // 600 frames are ten seconds at 60 frames/s, twice the 5 s between release and end, so a timer
  // that ran on through the pause would complete here.
  frames(600);
  EXPECT_EQ(plane->transform().position(), jetAt);
  EXPECT_GT(live("AirBomb"), 0) << "bombs hang in the air while paused";
  EXPECT_EQ(completions, 0);
  Methods::resumeGame();
  // Only a few frames of the 5 s had passed before the pause, so nearly the whole wait is still to
  // come.
  seconds(5.1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(plane->active_self());
  AirStrikeScript::OnAirstrikeComplete.remove(token);
}

// The jet starts 31 behind the hero: at 100 u/s it steps 1.67 (60 frames/s) or
// 3.33 (30 frames/s) a frame and never lands inside the 0.2 band; it must
// still release exactly once as it passes him, and the strike end 5 s later.
class JetFrameRates : public ::testing::TestWithParam<double> {};

TEST_P(JetFrameRates, ReleasesOnceAsItPassesTheHero) {
  // The constants are static and outlive a world, so they are reset first. The level must then be
  // selected before the scene loads.
  Constants::reset_for_tests();
  engine::WorldOptions options;
  options.frame_time = 1.0 / GetParam();
  engine::World world(options);
  content::register_scenes(world);
  Constants::Selected_Level = 5;
  world.load_scene("ArmsYard");
  world.step_frames(2);
  auto* strike = world.find("AirStrike")->get<AirStrikeScript>();
  engine::GameObject* jet = strike->jet.get();
  int completions = 0;
  auto token = AirStrikeScript::OnAirstrikeComplete.add([&] { ++completions; });
  ASSERT_NEAR(jet->transform().position().z -
                  world.find_with_tag(Constants::MORLUN_TAG_PLAYER)->transform().position().z,
              -31, 1e-3f);
  world.service<engine::InputDriver>().press_ui_button("AirStrikeButton");
  int releases = 0;
  double releasedAt = -1, endedAt = -1;
  bool wasDropped = false;
  // Twelve seconds of frames, 720 or 360. The jet needs about 0.31 s to reach the hero and the
  // strike ends 5 s later, which leaves over six seconds for a second release or completion to
  // show up.
  for (int f = 0; f < static_cast<int>(12 * GetParam()); ++f) {
    world.step();
    // Counts changes from false to true, so a flag that stays set is one release, while one
    // cleared and set again would be two.
    if (strike->bombsDropped && !wasDropped) {
      ++releases;
      releasedAt = world.time().time();
    }
    wasDropped = strike->bombsDropped;
    if (completions > 0 && endedAt < 0) endedAt = world.time().time();
  }
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(completions, 1);
  // Both times are sampled once per frame, so the tolerance is a frame and a half: 0.025 s at 60
  // frames/s, 0.05 s at 30.
  EXPECT_NEAR(endedAt - releasedAt, 5, 1.5 / GetParam());
  EXPECT_FALSE(jet->active_self());
  AirStrikeScript::OnAirstrikeComplete.remove(token);
}

INSTANTIATE_TEST_SUITE_P(Rates, JetFrameRates, ::testing::Values(60.0, 30.0),
                         [](const auto& info) { return std::to_string(int(info.param)); });

TEST_F(Powers, AJetThatNeverPassesTheHeroEndsTenSecondsAfterItsLaunch) {
  clearGuards();
  int completions = 0;
  auto token = AirStrikeScript::OnAirstrikeComplete.add([&] { ++completions; });
  press("AirStrikeButton");
  // The press has already stepped one frame, so the launch is dated back to that frame's start.
  const double launched = now() - world.time().delta_time();
  // Launched toward him, then turned away before it gets there.
  jet()->transform().set_euler_angles({0, 180, 0});
  ASSERT_TRUE(until([&] { return completions > 0; }, 12));
  // The flag is still unset, so the strike was ended by its time limit and not by a release.
  EXPECT_FALSE(strike->bombsDropped);
  EXPECT_NEAR(now() - launched, 10, 0.05);
  EXPECT_FALSE(jet()->active_self());
  AirStrikeScript::OnAirstrikeComplete.remove(token);
}

struct MineCase {
  int level;
  int rows;
};

class MineRings : public Powers, public ::testing::WithParamInterface<MineCase> {};

TEST_P(MineRings, RingsGrowWithTheSavedLevel) {
  clearGuards();
  PreferenceManager::setMinesLevel(GetParam().level);
  // The ring reads the level when it starts: build the yard again.
  world.load_scene("ArmsYard");
  frames(2);
  // Loading again replaces the scene's objects, so the hero must be looked up anew and the new
  // guards cleared as well.
  hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  clearGuards();
  const Vec3 p = hero->transform().position();
  press("MinesButton");
  auto* ring = named("PowerMines")->get<PowerMineScript>();
  ASSERT_EQ(ring->rows, GetParam().rows);
  ASSERT_EQ(static_cast<int>(ring->plantedMinesList.size()), GetParam().rows * 15);
  EXPECT_EQ(live("Mine"), GetParam().rows * 15);
  for (auto& ref : ring->plantedMinesList) {
    MineItemScript* m = ref.get();
    const Vec3 d = m->transform().position() - p;
    // Distance is measured on the ground plane. Rows lie 3 apart from a radius of 10, so five rows
    // reach 10, 13, 16, 19 and 22.
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 10 + 3.0f * m->row, 1e-3f);
    // Row 2 at level 6, for example, does 12 + 6 + 12 = 30.
    EXPECT_EQ(m->damage, 12 + GetParam().level + 6.0f * m->row);
    float angle = std::atan2(d.z, d.x) * 180 / 3.14159265f;
    // Fifteen mines a row stand 24 degrees apart, and each row is turned 12 further than the last.
    // Row 1, column 10 is due at 252 while atan2 gives -108, the same direction, hence the
    // comparison by delta_angle.
    float want = std::fmod(24.0f * m->col + 12.0f * m->row, 360.0f);
    EXPECT_NEAR(engine::mathf::delta_angle(angle, want), 0, 0.01f) << m->row << "," << m->col;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, MineRings,
                         ::testing::Values(MineCase{1, 1}, MineCase{6, 3}, MineCase{12, 5}),
                         [](const auto& info) { return std::to_string(info.param.level); });

TEST_F(Powers, ATouchedMineHurtsAndOnlyItsCellIsPlantedAgain) {
  clearGuards();
  press("MinesButton");
  auto* ring = named("PowerMines")->get<PowerMineScript>();
  ASSERT_EQ(live("Mine"), 15);
  // With a single row, index 3 in the list is row 0, column 3, the cell checked below.
  MineItemScript* touched = ring->plantedMinesList[3].get();
  const Vec3 at = touched->transform().position();
  put(*named("GuardA"), at + Vec3{0, 0, 0.3f});
  seconds(0.2);
  EXPECT_EQ(health("GuardA")->health, 100 - touched->damage);
  seconds(0.2);
  EXPECT_EQ(health("GuardA")->health, 100 - touched->damage) << "one blow per mine";
  // The guard is taken away so that the later counts depend on this one mine alone.
  put(*named("GuardA"), {-15, 0, -15});
  seconds(1.5);
  EXPECT_EQ(live("Mine"), 14) << "the touched mine went back after its blast";
  EXPECT_FALSE(ring->minesStatus[0][3]);

  // Read after the mine has gone back, so the growth measured is due to the second press alone.
  const std::size_t before = ring->plantedMinesList.size();
  press("MinesButton");
  EXPECT_EQ(live("Mine"), 15);
  EXPECT_EQ(ring->plantedMinesList.size(), before + 1) << "only the free cell is planted";

  // A cell outside the grid changes nothing.
  MineItemScript::OnMineRecycled.raise(7, 40);
  // The first pair lies beyond the grid and this one before its start, so both ends of the range
  // are tried.
  MineItemScript::OnMineRecycled.raise(-1, 0);
  for (int c = 0; c < 15; ++c) EXPECT_TRUE(ring->minesStatus[0][c]) << c;
}

}  // namespace
