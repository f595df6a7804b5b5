// "ScopeHud": the in-game HUD's controls of the earlier scope-shooter game,
// played in their own scene: squad buttons by saved squad, squad switching,
// the scope's recoil, the hit counter, the head-shot banner and the events
// the HUD still hears.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "content/scenes/scope_hud.h"
#include "engine/audio/audio_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/scope_shooter_records.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

// Fixture for the HUD scene. Each test calls load() itself rather than having SetUp do it, so
// preferences can be written before the HUD starts and reads them.
class ScopeHud : public vtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The tests write statics such as Constants::HitCount, which outlive a world. The reset runs
    // before as well as after, so a test does not depend on what ran earlier in the process.
    scope_shooter::reset_statics();
    content::register_scenes(world);
  }
  void TearDown() override { scope_shooter::reset_statics(); }
  HudScript* load() {
    world.load_scene(content::kScopeHudSceneName);
    frames(3);
    hud = world.find_object_of_type<HudScript>();
    return hud;
  }
  // Reads each object's own switch in list order, so position i in the result speaks for entry i
  // of the list.
  std::vector<bool> shown(const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::vector<bool> out;
    for (const auto& g : list) out.push_back(g->active_self());
    return out;
  }
  HudScript* hud = nullptr;
};

TEST_F(ScopeHud, OnlyTheSquadMembersSavedAsOwnedKeepTheirButtons) {
  // The saved keys count from 1 and the button list from 0, so HasSquad2 leaves index 1 shown.
  prefs().set_int("HasSquad2", 1);
  ASSERT_NE(load(), nullptr);
  EXPECT_EQ(shown(hud->_squadButtons), (std::vector<bool>{false, true, false, false}));
}

TEST_F(ScopeHud, SwitchingMembersShowsOneIconAndHidesOnlyTheChosenButton) {
  for (int i = 1; i <= 4; ++i) prefs().set_int("HasSquad" + std::to_string(i), 1);
  load();
  hud->ToggleToSquadMember2();
  EXPECT_EQ(shown(hud->_squadButtons), (std::vector<bool>{true, false, true, true}));
  // Coming from member 2, this has two effects on the buttons: index 1 returns and index 2 goes.
  // The icons work the other way round, with just the chosen one shown.
  hud->ToggleToSquadMember3();
  EXPECT_EQ(shown(hud->_squadIcons), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(shown(hud->_squadButtons), (std::vector<bool>{true, true, false, true}));
}

TEST_F(ScopeHud, AMemberPastTheButtonsHidesNothingAndBringsTheEarlierOneBack) {
  for (int i = 1; i <= 4; ++i) prefs().set_int("HasSquad" + std::to_string(i), 1);
  load();
  // With two buttons left, member 4 (index 3) has none to hide. Choosing it must still restore
  // index 1, hidden for member 2, while the four icons are untouched and icon 3 can show.
  hud->_squadButtons.resize(2);
  hud->ToggleToSquadMember2();
  hud->ToggleToSquadMember4();
  EXPECT_EQ(shown(hud->_squadButtons), (std::vector<bool>{true, true}));
  EXPECT_EQ(shown(hud->_squadIcons), (std::vector<bool>{false, false, false, true}));
  hud->_squadIcons.resize(1);
  hud->ToggleToSquadMember4();  // no icon either: all hidden, nothing read past the end
  EXPECT_EQ(shown(hud->_squadIcons), (std::vector<bool>{false}));
}

TEST_F(ScopeHud, TheScopeRecoilsAndSettlesInRealTimeEvenWhenTheGameIsStopped) {
  load();
  // At time scale 0 scaled time stands still, so a recoil driven by it would stay at its first
  // value and fail the checks below.
  world.time().set_time_scale(0);
  hud->RecoilScope();
  engine::Transform& scope = hud->zoomScope->transform();
  seconds(0.1);
  EXPECT_NEAR(scope.local_scale().x, 1.3f, 0.03f);
  // The extra sixtieth of a second lets the frame that finishes the tween run, which is why the
  // scale can then be compared with 1 instead of a loose range.
  seconds(0.1 + 1.0 / 60);
  EXPECT_FLOAT_EQ(scope.local_scale().x, 1);
  EXPECT_FALSE(engine::Tweens::is_tweening(*hud->zoomScope));
}

TEST_F(ScopeHud, FiveHitsShowFiveAndTickEverySeventyTwoHundredths) {
  load();
  Constants::HitCount = 5;
  Constants::HitRemainningTime = 10;
  // The first tick happens inside the call, taking the remaining time from 10 to 9 with no frame
  // run. The interval is then measured from here to the next tick, at 8.
  hud->call("ShowHitCount");
  EXPECT_TRUE(hud->HitCountParent->active_self());
  EXPECT_EQ(hud->HitCount->text, "5");
  EXPECT_EQ(Constants::HitRemainningTime, 9);
  const double first = now();
  ASSERT_TRUE(until([] { return Constants::HitRemainningTime == 8; }, 2));
  EXPECT_NEAR(now() - first, 0.72, 1.0 / 60);
  EXPECT_FLOAT_EQ(hud->setBlinkingTime(0.3f), 0.72f);
  Constants::HitCount = 0;
  EXPECT_FLOAT_EQ(hud->setBlinkingTime(0.3f), 1);
  // The interval shrinks as hits grow: 1 at no hits, 0.72 at five, and at twelve it equals the
  // argument, 0.3.
  Constants::HitCount = 12;
  EXPECT_FLOAT_EQ(hud->setBlinkingTime(0.3f), 0.3f);
}

TEST_F(ScopeHud, TheHeadShotBannerIsGoneHalfASecondAfterItShows) {
  load();
  hud->ShowHeadShot();
  EXPECT_TRUE(hud->headShot->active_self());
  seconds(0.45);
  EXPECT_TRUE(hud->headShot->active_self());
  EXPECT_GT(hud->headShot->transform().local_scale().x, 1.1f);
  // 0.45 + 0.07 is 0.52 seconds, so the two checks bracket the half second closely on both sides.
  seconds(0.07);
  EXPECT_FALSE(hud->headShot->active_self());
}

TEST_F(ScopeHud, AGameOverEventFailsARunningLevelOnce) {
  load();
  PlayerScript::OnGameOver.raise();
  // Two different events lead to the same ending, and one of them is raised twice. A single
  // "PlayerLose" shows that whatever comes after the first is ignored.
  ExitBehavior::OnGameOver.raise();
  PlayerScript::OnGameOver.raise();
  seconds(4);
  EXPECT_TRUE(hud->levelOver);
  EXPECT_EQ(LevelEndLatch::of(world).outcome(), LevelEndLatch::Outcome::Lost);
  EXPECT_EQ(world.service<engine::AudioSystem>().play_count("PlayerLose"), 1);
}

TEST_F(ScopeHud, ADisabledHudHearsNoGameOver) {
  load();
  hud->set_enabled(false);
  EXPECT_TRUE(PlayerScript::OnGameOver.empty());
  PlayerScript::OnGameOver.raise();
  seconds(4);
  EXPECT_FALSE(hud->levelOver);
  // Enabling must subscribe once and disabling must undo it. A size of 2 here would mean a
  // leftover handler, and each game over would be handled twice.
  hud->set_enabled(true);
  EXPECT_EQ(PlayerScript::OnGameOver.size(), 1u);
}

TEST_F(ScopeHud, KillAndDummyEventsShowKillsOverNothingWithAnEmptyBar) {
  load();
  // The unary plus turns each captureless lambda into a plain function pointer. Without it the two
  // lambdas have different types and the braced list cannot be deduced.
  for (auto* raise : {+[] { EnemyScript::OnEnemyKilled.raise(); },
                      +[] { FiringRangeDummy::OnDummyHit.raise(); }}) {
    hud->txtEnemyCount->text = "";
    // Text and bar are spoiled before each event, so both events have to refresh them on their
    // own. With no enemies the fill must be a real 0, since a NaN from 0/0 would fail the
    // comparison.
    hud->enemiesKilledBar->set_fill_amount(0.5f);
    raise();
    EXPECT_EQ(hud->txtEnemyCount->text, "0/0");
    EXPECT_FLOAT_EQ(hud->enemiesKilledBar->fill_amount(), 0);
  }
}

TEST_F(ScopeHud, LeaderboardRowsFillWithinTheTableAndThePlayerLandsInTheLastRow) {
  load();
  // Ranks count from 1, so rank 2 fills rows[1]. Ranks 4 and 0 fall outside the three rows and
  // must leave them as they were.
  hud->setUserData(2, "Ana", 40);
  hud->setUserData(4, "Out", 1);  // past the three rows
  hud->setUserData(0, "Zero", 1);
  EXPECT_EQ(hud->LBData.rows[1].name->text, "Ana");
  EXPECT_EQ(hud->LBData.rows[1].score->text, "40");
  EXPECT_EQ(hud->LBData.rows[0].name->text, "");
  // Rank 7 has no row of its own, so the player takes the last one, index 2, but the rank text
  // still says 7.
  hud->setPlayerDataInRow(7, "Me", 3);
  EXPECT_EQ(hud->LBData.rows[2].name->text, "Me");
  EXPECT_EQ(hud->LBData.rows[2].rank->text, "7");
  EXPECT_TRUE(hud->LBData.rows[2].highlighted);
}

}  // namespace
