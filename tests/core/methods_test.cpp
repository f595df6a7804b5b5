/*
 * Exercises the static helpers for pausing, sound, random numbers, player lookup, arithmetic and
 * wave level loading against a simulated world. Time moves only when a test calls frames() or
 * seconds(), so the step counts and playback positions are exact or nearly so. Several helpers
 * keep static state, such as the time scale, the sound flag and the cached player, and the order
 * of calls within a test matters for that reason. Saved settings are changed through
 * PreferenceManager and seen by the sound helpers.
 */
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "core/methods.h"
#include "core/methods_old.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/pool_manager.h"
#include "engine/resources/resources.h"
#include "tests/core/core_fixture.h"

namespace {

using Utilities = vtest::CoreTest;

// A routine that counts its steps and holds on the pause wait between them,
// the way the wave mode's movers do.
class Mover : public engine::Behaviour<Mover> {
 public:
  int steps = 0;
  // Records whether the latest wait was a real one, which tells a pause hold from an ordinary
  // one-frame wait.
  bool last_wait_was_pause = false;
  engine::Routine Move() {
    while (true) {
      ++steps;
      // Kept in a variable because it is used twice: its truth value is recorded before the
      // routine suspends on it.
      auto wait = Methods::_sync(*this);
      last_wait_was_pause = bool(wait);
      co_await wait;
    }
  }
};

// Pauses do not nest: two pauses are undone by one resume. Both calls answer the pause state they
// leave behind, true after pausing and false after resuming.
TEST_F(Utilities, PauseTwiceThenResumeOnceRuns) {
  EXPECT_TRUE(Methods::pauseGame());
  EXPECT_TRUE(Methods::pauseGame());
  EXPECT_FLOAT_EQ(world.time().time_scale(), 0);
  EXPECT_FLOAT_EQ(Methods::GAME_TIMESCALE, 0);
  EXPECT_FALSE(Methods::resumeGame());
  EXPECT_FALSE(Methods::isPaused());
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
  EXPECT_FLOAT_EQ(Methods::GAME_TIMESCALE, 1);
  // Resuming while running changes nothing.
  world.time().set_time_scale(0.5f);
  // A resume that finds no pause must leave the scale alone, or it would cancel a slow motion of
  // 0.5.
  EXPECT_FALSE(Methods::resumeGame());
  EXPECT_FLOAT_EQ(world.time().time_scale(), 0.5f);
}

// Follows one routine through running, pause and resume by its step count: 4 after three frames, 5
// in the first paused frame, still 5 after 120 more, then 6 and 8.
TEST_F(Utilities, SyncHoldsARoutineWhilePausedAndReleasesItInTheResumeFrame) {
  Mover* mover = make("Mover")->add<Mover>();
  mover->start_routine(mover->Move());
  frames(3);
  // Starting the routine runs its first step at once, so three frames give 1 + 3 = 4.
  EXPECT_EQ(mover->steps, 4);  // running: one step a frame
  EXPECT_FALSE(mover->last_wait_was_pause);

  Methods::pauseGame();
  frames(1);  // the step already waiting runs once more and meets the pause
  const int held_at = mover->steps;
  EXPECT_TRUE(mover->last_wait_was_pause);
  frames(120);
  EXPECT_EQ(mover->steps, held_at);

  Methods::resumeGame();
  frames(1);
  EXPECT_EQ(mover->steps, held_at + 1);
  frames(2);
  EXPECT_EQ(mover->steps, held_at + 3);
}

// The wait is given only when the game is paused and the object is active; each condition is
// switched separately.
TEST_F(Utilities, SyncGivesNothingWhileRunningOrOnAnInactiveObject) {
  engine::GameObject* obj = make("Idle");
  Mover* mover = obj->add<Mover>();
  EXPECT_FALSE(Methods::_sync(*mover));
  Methods::pauseGame();
  EXPECT_TRUE(Methods::_sync(*mover));
  obj->set_active(false);
  EXPECT_FALSE(Methods::_sync(*mover));
}

// Sound effects pass two gates, the saved setting and the static flag, and each is closed in turn
// while the other is open or untouched.
TEST_F(Utilities, TheSoundGateHonoursTheSavedSetting) {
  auto* source = make("Sfx")->add<engine::AudioSource>();
  source->clip = engine::make_clip("punch", 2.0f);
  auto* music = make("Music")->add<engine::AudioSource>();
  music->clip = engine::make_clip("theme", 60.0f);

  PreferenceManager::setSoundStatus(false);
  Methods::playSound(source);
  Methods::playMusic(music);
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(music->is_playing());  // music does not read the sound setting

  PreferenceManager::setSoundStatus(true);
  Methods::playSound(source);
  EXPECT_TRUE(source->is_playing());
  seconds(1);
  // One second into a two-second clip; a restart would put the time back near 0.
  Methods::playSound(source);  // already playing: not restarted
  EXPECT_NEAR(source->time(), 1.0f, 0.05f);

  // The saved setting is still on, so the static flag alone must block the sound. The source has
  // to be stopped first, as it is still in the middle of its clip.
  Methods::isSoundEnabled = false;
  Methods::stopSound(source);
  Methods::playSound(source);
  EXPECT_FALSE(source->is_playing());

  Methods::playSound(nullptr);
  Methods::stopSound(nullptr);
  Methods::stopMusic(music);
  EXPECT_FALSE(music->is_playing());
}

// The upper bound is exclusive, so (3, 6) gives 3, 4 or 5. An empty or reversed range such as (9,
// 2) answers its lower bound. The loop repeats the draws because a single one could pass by luck.
TEST_F(Utilities, RandomRangesAnswerTheLowerBoundWhenEmpty) {
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Methods::getRandomNumber(1), 0);
    EXPECT_EQ(Methods::getRandomNumber(0), 0);
    EXPECT_EQ(Methods::getRandomNumber(5, 5), 5);
    EXPECT_EQ(Methods::getRandomNumber(9, 2), 9);
    int v = Methods::getRandomNumber(3, 6);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 6);
  }
}

TEST_F(Utilities, ShufflesUseTheSeededGeneratorOfTheWorld) {
  auto deal = [] {
    std::vector<int> cards(20);
    std::iota(cards.begin(), cards.end(), 0);
    Methods::Shuffle(cards);
    return cards;
  };
  // Both hands come from one run of the generator, so the replay below must deal them in the same
  // order.
  world.random().reseed(7);
  auto first = deal();
  auto second = deal();
  // Two shuffles in one tick differ; each is a permutation.
  EXPECT_NE(first, second);
  // Sorting a shuffled copy back to 0..19 proves that no card was lost or doubled.
  auto sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> identity(20);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_EQ(sorted, identity);
  // The same seed deals the same hands again.
  world.random().reseed(7);
  EXPECT_EQ(deal(), first);
  EXPECT_EQ(deal(), second);

  std::vector<int> one{42};
  Methods::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{42});
  std::vector<int> none;
  Methods::Shuffle(none);
  EXPECT_TRUE(none.empty());
}

TEST_F(Utilities, ThePlayerIsFoundAgainOnceTheCachedOneIsGone) {
  EXPECT_EQ(Methods::getPlayer(), nullptr);
  engine::GameObject* first = make("Hero");
  first->set_tag("Player");
  EXPECT_EQ(Methods::getPlayer(), first);
  engine::GameObject* second = make("Hero2");
  second->set_tag("Player");
  EXPECT_EQ(Methods::getPlayer(), first);  // cached
  // A frame passes before the next lookup, so the test does not settle what getPlayer answers
  // between the destroy and the end of that frame.
  world.destroy(first);
  frames(1);
  EXPECT_EQ(Methods::getPlayer(), second);
}

TEST_F(Utilities, SmallArithmetic) {
  EXPECT_EQ(Methods::calculateSum({}), 0);
  EXPECT_EQ(Methods::calculateSum({3, -1, 10}), 12);
  // (0 - 2.5) / (0 - 10) = 0.25, so the result is the share still left before the maximum, 0.75.
  EXPECT_FLOAT_EQ(Methods::getPercentage(0, 10, 2.5f), 0.75f);  // 1 - (min - current) / (min - max)
  EXPECT_EQ(Methods::Sign(-0.2f), -1);
  EXPECT_EQ(Methods::Sign(0), 0);
  EXPECT_EQ(Methods::Sign(3), 1);
  EXPECT_NEAR(Methods::getAngle({1, 1}, {0, 0}), engine::kPi / 4, 1e-6);
  // Subsets come shortest first and in letter order within a length; the empty one is left out,
  // which gives 2^3 - 1 = 7.
  EXPECT_EQ(Methods::generateSubset("abc"),
            (std::vector<std::string>{"a", "b", "c", "ab", "ac", "bc", "abc"}));
}

}  // namespace

namespace {

// The two numbers are episode and level, and they form the asset name: (1, 99) looks for EP1LVL99.
// The size checks are fatal because the lines after them index entries 3 and 4.
TEST_F(Utilities, LoadsTheShippedWaveLevelAndNamesAMissingOne) {
  std::optional<LevelData> level = Methods::loadAndGetLevelData(1, 1);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->missionType, LevelData::MissionType::StandAndDeliver);
  ASSERT_EQ(level->enemyCount.size(), 5u);
  ASSERT_EQ(level->enemyData.size(), 5u);
  EXPECT_EQ(level->enemyData[3].type, EnemyDO::Type::Helicopter);
  EXPECT_EQ(level->enemyData[4].type, EnemyDO::Type::Tank);

  EXPECT_FALSE(Methods::loadAndGetLevelData(1, 99).has_value());
  EXPECT_TRUE(logged("Resource not found: Assets/ZeltorLevelFiles/EP1LVL99.asset"));
}

// The root is moved to test data, where level 2 is broken in two ways. Both messages come from a
// single load, so reading must go on after the first problem.
TEST_F(Utilities, RefusesAWaveLevelWithTooManyKindsOrAnUnknownField) {
  world.service<engine::Resources>().set_root(VOSTRAND_TEST_DATA "/resources/Waves");
  EXPECT_FALSE(Methods::loadAndGetLevelData(1, 2).has_value());
  EXPECT_TRUE(logged("enemyCount: at most 5 unit kinds"));
  EXPECT_TRUE(logged("enemyData[0].armour: not a field of this record"));
}

TEST_F(Utilities, PoolSoundsPlayWhereTheObjectStandsOnlyWithSoundOn) {
  engine::GameObject* bell = make("Bell");
  bell->transform().set_position({1, 2, 3});
  auto* source = bell->add<engine::AudioSource>();
  source->clip = engine::make_clip("alarm", 1.0f);
  source->volume = 0.5f;
  auto& pool = world.service<engine::PoolManager>();

  PreferenceManager::setSoundStatus(false);
  Methods_old::playPoolSound(bell);
  EXPECT_TRUE(pool.played_sounds().empty());

  PreferenceManager::setSoundStatus(true);
  Methods_old::playPoolSound(bell);
  Methods_old::playPoolSound(make("Silent"));  // no source: nothing
  Methods_old::playPoolSound(nullptr);
  // Of the four calls only one may be recorded: the others had sound off, no audio source, or no
  // object.
  ASSERT_EQ(pool.played_sounds().size(), 1u);
  EXPECT_EQ(pool.played_sounds()[0].clip, "alarm");
  EXPECT_FLOAT_EQ(pool.played_sounds()[0].position.y, 2);
  EXPECT_FLOAT_EQ(pool.played_sounds()[0].volume, 0.5f);
}

}  // namespace
