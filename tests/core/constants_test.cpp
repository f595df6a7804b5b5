/*
 * Pins down the static Constants board: its start values, its two resets, and the helpers for
 * scores, text wrapping, event trails, gun ownership, lookups and animated counts. Tests write the
 * shared fields directly, call a function, then read back the fields, the log or the saved
 * preferences. Both resets also reach into LMC, which holds state of its own. Several tests count
 * on the board being at its start values when they begin. The CountUp tests start AnimateText on a
 * component and let frames pass while the shown texts are collected.
 */
#include <string>
#include <vector>

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "level_flow/hud_script.h"
#include "menus/new_store_script.h"
#include "modes/wave/lmc.h"
#include "tests/core/core_fixture.h"

namespace {

using RunState = vtest::CoreTest;

// Records every text a count-up shows, frame by frame.
struct Shown {
  std::vector<std::string> texts;
  // The callback captures this object's address, so the Shown must stay in place and outlive the
  // count that writes to it.
  std::function<void(const std::string&)> sink() {
    return [this](const std::string& t) { texts.push_back(t); };
  }
};

// An empty component; AnimateText needs one to run its count on from frame to frame.
class Runner : public engine::Behaviour<Runner> {};

TEST_F(RunState, TheBoardStartsWithItsStartValues) {
  EXPECT_EQ(Constants::Selected_Level, 1);
  EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::SPLASH);
  EXPECT_TRUE(Constants::enableControls);
  EXPECT_EQ(Constants::timeToCompleteLevel, 60);
  EXPECT_EQ(Constants::fireExtinguisherTutorial, 333);
  EXPECT_EQ(Constants::HitCountResetTime, 10);
  EXPECT_EQ(Constants::FileCutRemains, 3);
  EXPECT_TRUE(Constants::ColorChangedVariable);
  EXPECT_TRUE(Constants::CurrentLevelRequiresSniper);
  EXPECT_FLOAT_EQ(Constants::prevLerpFac, 1.5f);
  // Password and doorCode hold the same digits, once as text and once as a number, and the test
  // keeps them in step.
  EXPECT_EQ(Constants::Password, "9402");
  EXPECT_EQ(Constants::doorCode, 9402);
  EXPECT_EQ(Constants::MissionTitle, "Dummy Title");
  EXPECT_EQ(Constants::Objective, "Dummy objective");
  EXPECT_EQ(Constants::Target, "Dummy Target");
  EXPECT_EQ(Constants::Intel, "Dummy Intel");
  EXPECT_EQ(Constants::WinMessage, "Dummy String");
  EXPECT_EQ(Constants::Level_Message, "Dummy Message");
  EXPECT_EQ(Constants::currentSelectedGunAttack, "AirGunAttack1");
  EXPECT_FALSE(Constants::discountedWeaponInfo.has_value());
  EXPECT_FALSE(Constants::isGameOver);
}

// Samples one field of each kind, such as a number, an enum, a string, an optional, a list and an
// object reference. Each is first moved off its start value, as a reset that did nothing would
// otherwise pass.
TEST_F(RunState, ResetForTestsRestoresEveryStartValue) {
  Constants::Selected_Level = 17;
  Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
  Constants::MissionTitle = "Vault";
  Constants::kill_count_tank = 4;
  Constants::discountedWeaponInfo = WeaponInfo{};
  Constants::CachedServerData_Weapons.push_back(WeaponInfo{});
  // The object stays alive in the world, so an empty key afterwards means the reference itself was
  // dropped.
  Constants::key = make("Key");
  Constants::prevLerpFac = 0.1f;
  LMC::gameplayOver = true;
  Constants::reset_for_tests();
  EXPECT_EQ(Constants::Selected_Level, 1);
  EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
  EXPECT_EQ(Constants::MissionTitle, "Dummy Title");
  EXPECT_EQ(Constants::kill_count_tank, 0);
  EXPECT_FALSE(Constants::discountedWeaponInfo.has_value());
  EXPECT_TRUE(Constants::CachedServerData_Weapons.empty());
  EXPECT_FALSE(Constants::key);
  EXPECT_FLOAT_EQ(Constants::prevLerpFac, 1.5f);
  EXPECT_FALSE(LMC::gameplayOver);
}

TEST_F(RunState, PerRunResetClearsExactlyTheRunCounters) {
  Constants::startMission = true;
  Constants::isGameOver = true;
  // The counters get different non-zero values, so a failure message shows which one was left
  // over.
  Constants::kill_count_soldier = 1;
  Constants::kill_count_rocket = 2;
  Constants::kill_count_copCar = 3;
  Constants::kill_count_copter = 4;
  Constants::kill_count_tank = 5;
  Constants::killBonus = 6;
  Constants::currentCoin = 7;
  Constants::currentCash = 8;
  Constants::stageBonus = 9;
  Constants::isPlayerDizzy = true;
  LMC::g_enemiesEscaped = 3;
  LMC::totalEnemyUnitsInScene = 12;
  LMC::gameplayOver = true;
  // Fields the reset must leave alone.
  Constants::Selected_Level = 9;
  Constants::isLevelComplete = true;
  Constants::enemieskilledinSession = 4;
  Constants::kill_count_classic1 = 2;

  // Narrower than reset_for_tests: the chosen level, the session's kill total and the tank count
  // come through, while the tank count goes back to 0 in the full reset.
  Constants::reset();

  EXPECT_FALSE(Constants::startMission);
  EXPECT_FALSE(Constants::isGameOver);
  EXPECT_EQ(Constants::kill_count_soldier, 0);
  EXPECT_EQ(Constants::kill_count_rocket, 0);
  EXPECT_EQ(Constants::kill_count_copCar, 0);
  EXPECT_EQ(Constants::kill_count_copter, 0);
  EXPECT_EQ(Constants::kill_count_tank, 5);  // kept across retries
  EXPECT_EQ(Constants::killBonus, 0);
  EXPECT_EQ(Constants::currentCoin, 0);
  EXPECT_EQ(Constants::currentCash, 0);
  EXPECT_EQ(Constants::stageBonus, 0);
  EXPECT_FALSE(Constants::isPlayerDizzy);
  EXPECT_EQ(LMC::g_enemiesEscaped, 0);
  EXPECT_EQ(LMC::totalEnemyUnitsInScene, 0);
  EXPECT_FALSE(LMC::gameplayOver);
  EXPECT_EQ(Constants::Selected_Level, 9);
  EXPECT_TRUE(Constants::isLevelComplete);
  EXPECT_EQ(Constants::enemieskilledinSession, 4);
  EXPECT_EQ(Constants::kill_count_classic1, 2);
}

TEST_F(RunState, KillPointsAndCashWeighEachKind) {
  struct Case {
    int soldier, rocket, copCar, copter, tank, kp, cash;
  };
  // The single-kind rows give the weights in points and cash: soldier 1 and 10, rocket 2 and 15,
  // copCar 4 and 65, copter 10 and 125, tank 20 and 365. One of each makes 37 points and 580 cash,
  // as in the first row.
  const Case cases[] = {
      {1, 1, 1, 1, 1, 37, 580}, {0, 0, 0, 0, 0, 0, 0},  {3, 0, 0, 0, 0, 3, 30},
      {0, 2, 0, 0, 0, 4, 30},   {0, 0, 1, 0, 0, 4, 65}, {0, 0, 0, 1, 0, 10, 125},
      {0, 0, 0, 0, 2, 40, 730},
  };
  for (const Case& c : cases) {
    Constants::kill_count_soldier = c.soldier;
    Constants::kill_count_rocket = c.rocket;
    Constants::kill_count_copCar = c.copCar;
    Constants::kill_count_copter = c.copter;
    Constants::kill_count_tank = c.tank;
    EXPECT_EQ(Constants::getLevelKP(), c.kp);
    EXPECT_EQ(Constants::getLevelCash(), c.cash);
  }
}

TEST_F(RunState, WordWrap) {
  struct Case {
    std::string text;
    int length;
    std::string wrapped;
  };
  // Words are joined with a space while the line fits the length. In the first case " abc" takes 4
  // and " def" would make 8, past 7, so the line breaks; "def ghi" is exactly 7 and stays
  // together. In the last case " aaaa bbbb" is 10, past 9, but "bbbb cccc" just fits. A word
  // longer than the limit gets no empty line before it.
  const Case cases[] = {
      {"abc def ghi", 7, "abc\ndef ghi"},  // the first line counts its leading space
      {"abcdefghij", 5, "abcdefghij"},     // a long word stays whole
      {"", 35, ""},
      {"one two", 35, "one two"},
      {"abcdefghij klm", 5, "abcdefghij\nklm"},
      {"a  b", 10, "a  b"},  // two spaces give an empty word
      {"aaaa bbbb cccc dddd", 9, "aaaa\nbbbb cccc\ndddd"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Constants::ResolveTextSize(c.text, c.length), c.wrapped) << '"' << c.text << '"';
}

TEST_F(RunState, ModePrefixes) {
  struct Case {
    Constants::GAME_MODE mode;
    const char* prefix;
  };
  for (Case c :
       {Case{Constants::GAME_MODE::ESCAPE, "Escape:"}, Case{Constants::GAME_MODE::RIOT, "Riot:"},
        Case{Constants::GAME_MODE::SURVIVAL, "Survival:"}}) {
    Constants::SelectedGameMode = c.mode;
    EXPECT_EQ(Constants::Return_Game_Mode(), c.prefix);
  }
}

TEST_F(RunState, HitCountingRestartsTheWindow) {
  // Less than a full window is left, so the check can tell a restart from no change. Each hit puts
  // the time back to 10, the start value of HitCountResetTime, and does not add to the 2.
  Constants::HitRemainningTime = 2;
  Constants::IsEnemyHit();
  Constants::IsEnemyHit();
  EXPECT_EQ(Constants::HitCount, 2);
  EXPECT_EQ(Constants::HitRemainningTime, 10);
}

TEST_F(RunState, EventTrailsAreLoggedOnlyAsTold) {
  std::string trail = "Menu:Store";
  // The suffix is added in place and the result logged only when the trail contains the last
  // argument. "Store" is in it; "Episode" below is not, so that call leaves the trail as it was.
  Constants::AppendIfContainsAndLog(trail, ":Buy", "Store");
  EXPECT_EQ(trail, "Menu:Store:Buy");
  EXPECT_TRUE(logged("Menu:Store:Buy"));
  Constants::AppendIfContainsAndLog(trail, ":Never", "Episode");
  EXPECT_EQ(trail, "Menu:Store:Buy");

  // Of these two trails only the one with a name before its first colon reaches the log.
  Constants::EventFlowString = ":Skipped";
  Constants::ReportEventFlowString();
  EXPECT_FALSE(logged(":Skipped"));
  Constants::EventFlowString = "SplashStart:MainMenuScreen";
  Constants::ReportEventFlowString();
  EXPECT_TRUE(logged("SplashStart:MainMenuScreen"));
}

TEST_F(RunState, GunTwoIsFreeAndOtherGunsAreOwnedOnceTheirPurchaseIsSaved) {
  EXPECT_TRUE(Constants::getIsGunUnLocked(2));
  // Nothing is saved yet, so even ids outside the normal range, such as -1, must answer false.
  for (int id : {0, 1, 3, 29, -1}) EXPECT_FALSE(Constants::getIsGunUnLocked(id)) << id;
  // A weapon list from a server does not decide ownership.
  Constants::CachedServerData_Weapons.push_back(WeaponInfo{.id = 3, .isUnlocked = true});
  EXPECT_FALSE(Constants::getIsGunUnLocked(3));
  Constants::setIsGunUnLocked(3, true);
  EXPECT_TRUE(Constants::getIsGunUnLocked(3));
  // Ownership is stored as 1 under this text followed by the id. The spelling is part of the saved
  // key; with another one, purchases already stored would not be found.
  EXPECT_EQ(prefs().get_int("SERVER_PURCAHSED_WEAPON_ID3"), 1);
  Constants::setIsGunUnLocked(3, false);
  EXPECT_FALSE(Constants::getIsGunUnLocked(3));
  const auto before = prefs().all();
  // The low 32 bits of this number are all zero, so cutting it down to an int would write to gun
  // 0. Comparing all the preferences catches a write under any key.
  Constants::setIsGunUnLocked(std::int64_t{1} << 40, true);
  EXPECT_EQ(prefs().all(), before) << "a number past the keys is ignored";
  Constants::shouldShowPromoWeapon(true);
  EXPECT_FALSE(Constants::shouldShowPromoWeapon());
}

// Goes through three stages: no object, a tagged object without the component, and both present. A
// lookup that kept its first empty answer would fail at the last stage.
TEST_F(RunState, LookupsAnswerEmptyWhenTheObjectOrComponentIsMissing) {
  EXPECT_EQ(Constants::getHud(), nullptr);
  EXPECT_EQ(Constants::getStore(), nullptr);
  EXPECT_EQ(Constants::getAudioFromContainer("DragonDie"), nullptr);

  engine::GameObject* hud = make("HUD");
  hud->set_tag("Hud");
  engine::GameObject* store = make("Shop");
  store->set_tag("Store");
  engine::GameObject* sounds = make("Sounds");
  sounds->set_tag("SoundContainer");
  // The sound is looked up by the name of a child under the tagged container, so this object needs
  // no tag.
  engine::GameObject* die = world.create("DragonDie", &sounds->transform());
  // Tagged but without the component: still empty.
  EXPECT_EQ(Constants::getHud(), nullptr);
  EXPECT_EQ(Constants::getStore(), nullptr);
  EXPECT_EQ(Constants::getAudioFromContainer("DragonDie"), nullptr);

  auto* hud_script = hud->add<HudScript>();
  auto* shop = store->add<NewStoreScript>();
  auto* source = die->add<engine::AudioSource>();
  EXPECT_EQ(Constants::getHud(), hud_script);
  EXPECT_EQ(Constants::getStore(), shop);
  EXPECT_EQ(Constants::getAudioFromContainer("DragonDie"), source);
  EXPECT_EQ(Constants::getAudioFromContainer("DragonClaw"), nullptr);

  // Looked up at every call: an inactive HUD is not found.
  hud->set_active(false);
  EXPECT_EQ(Constants::getHud(), nullptr);
}

class CountUp : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    runner = make("Counter")->add<Runner>();
  }
  // std::stoi stops at the first character that is not part of the number, so "7.4" would pass as
  // 7. The upward test therefore checks for digits alone before it calls this.
  static int value_of(const std::string& text) { return std::stoi(text); }
  Runner* runner = nullptr;
  Shown shown;
};

TEST_F(CountUp, UpShowsWholeNumbersAndEndsOnTheTarget) {
  Constants::AnimateText(*runner, shown.sink(), 0, 100, 1);
  EXPECT_TRUE(shown.texts.empty());  // nothing before the first step
  // Half a second more than the count needs. At 60 frames a second the count itself gives about 60
  // texts.
  seconds(1.5);
  ASSERT_FALSE(shown.texts.empty());
  EXPECT_EQ(shown.texts.back(), "100");
  int previous = 0;
  for (const std::string& t : shown.texts) {
    ASSERT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << t;
    EXPECT_LE(value_of(t), 100);
    // Equal neighbours are allowed, since two frames may share a whole number; going backwards is
    // not.
    EXPECT_GE(value_of(t), previous);
    previous = value_of(t);
  }
  // One step a frame: about a second of frames, not one jump.
  EXPECT_GE(shown.texts.size(), 55u);
}

TEST_F(CountUp, DownEndsOnTheTargetAndNeverPassesIt) {
  Constants::AnimateText(*runner, shown.sink(), 100, 0, 1);
  seconds(1.5);
  ASSERT_FALSE(shown.texts.empty());
  EXPECT_EQ(shown.texts.back(), "0");
  // A step past the target would show a minus sign, which value_of reads as a negative number.
  for (const std::string& t : shown.texts) EXPECT_GE(value_of(t), 0) << t;
}

TEST_F(CountUp, NoStepShowsAValuePastTheTarget) {
  // With 1/60 s frames the seventh step of the plain sum lands on 7.4,
  // past a target just under 7.
  Constants::AnimateText(*runner, shown.sink(), 0, 6.99f, 0.11f);
  seconds(0.5);
  ASSERT_FALSE(shown.texts.empty());
  // Each step adds 6.99 / 0.11 / 60, about 1.06. Six steps reach 6.35, and the seventh has to stop
  // at 6.99. The fraction is cut off and not rounded, so the last text is 6; rounding would show
  // 7.
  for (const std::string& t : shown.texts) EXPECT_LE(value_of(t), 6) << t;
  EXPECT_EQ(shown.texts.back(), "6");
}

TEST_F(CountUp, EqualEndsOrNoDurationShowTheTargetAtOnce) {
  struct Case {
    float from, to, seconds;
    const char* target;
  };
  for (Case c : {Case{5, 5, 1, "5"}, Case{0, 40, 0, "40"}, Case{10, 3, -2, "3"}}) {
    Shown s;
    Constants::AnimateText(*runner, s.sink(), c.from, c.to, c.seconds);
    // With a zero or negative duration the target is written during the call itself, and once.
    // Equal ends with a real duration may take until the next frame.
    if (c.seconds <= 0) {
      ASSERT_EQ(s.texts.size(), 1u);
    } else {
      frames(1);
    }
    ASSERT_FALSE(s.texts.empty());
    EXPECT_EQ(s.texts.back(), c.target);
    // Later frames must add no other value. They also let the count finish before this Shown goes
    // out of scope.
    frames(5);
    for (const std::string& t : s.texts) EXPECT_EQ(t, c.target);
  }
}

TEST_F(CountUp, HoldsAtTimeScaleZeroAndFinishesAfterTheResume) {
  world.time().set_time_scale(0);
  Constants::AnimateText(*runner, shown.sink(), 0, 100, 1);
  // Frames still run and show texts, but scaled time stands still, so the count never leaves its
  // start.
  seconds(3);
  ASSERT_FALSE(shown.texts.empty());
  for (const std::string& t : shown.texts) EXPECT_EQ(t, "0");
  world.time().set_time_scale(1);
  // The wait used up none of the count, so it needs its whole second from here.
  seconds(1.1);
  EXPECT_EQ(shown.texts.back(), "100");
}

TEST_F(CountUp, WritesIntoATextElementAndLeavesADestroyedOneAlone) {
  engine::GameObject* label_object = make("Coins");
  auto* label = label_object->add<engine::Text>();
  label->text = "24";
  Constants::AnimateText(*runner, label, 24, 74, 1);
  // The call itself writes nothing; the label changes from the first step on.
  EXPECT_EQ(label->text, "24");
  seconds(1.2);
  EXPECT_EQ(label->text, "74");

  auto* other = make("Cash")->add<engine::Text>();
  // Two counts run side by side on one runner, and the first loses its label halfway through.
  Constants::AnimateText(*runner, label, 0, 50, 1);
  Constants::AnimateText(*runner, other, 0, 50, 1);
  seconds(0.5);
  world.destroy(label_object);
  seconds(0.7);  // the first count goes on without a label to write
  // The second count reaching its target shows that the lost label did not stop the runner.
  EXPECT_EQ(other->text, "50");
  for (const auto& line : world.log().lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
