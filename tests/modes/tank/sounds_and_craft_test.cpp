// The tank mode's sound manager under the sound setting, and the surfacing
// craft's two routines.
#include <gtest/gtest.h>

#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "modes/tank/morlun_sound_manager.h"
#include "modes/tank/sam_surface_handler.h"
#include "tests/core/core_fixture.h"

namespace {

using Sound = MorlunSoundManager::Sound;

// Tests the sound manager by counting how often the audio system started each clip, and the
// surfacing craft by watching its agent's base offset and its callbacks. The fixture gives the
// manager sources for three sounds and leaves the others unset. The sound setting decides whether
// Play starts anything, while Stop works regardless of it. Timed cases check shortly before and
// shortly after the moment they expect.
class TankSounds : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::GameObject* g = make("MorlunSoundManager");
    sounds = g->add<MorlunSoundManager>();
    auto source = [&](const char* clip, float length) {
      auto* s = g->add<engine::AudioSource>();
      // Sources must not start by themselves, or the play counts would include starts that Play
      // didn't ask for.
      s->play_on_awake = false;
      s->clip = engine::make_clip(clip, length);
      return s;
    };
    sounds->TankFire = source("TankFire", 1);
    sounds->Garage = source("Garage", 1);
    sounds->TankMove = source("TankMove", 2);
    frames(1);
  }
  int played(const char* clip) { return world.service<engine::AudioSystem>().play_count(clip); }
  MorlunSoundManager* sounds = nullptr;
};

TEST_F(TankSounds, SoundsPlayOnlyWithTheSettingOnAndStopWhateverItSays) {
  PreferenceManager::setSoundStatus(false);
  sounds->Play(Sound::TankFire);
  sounds->Play(Sound::TankMove);
  frames(1);
  EXPECT_EQ(played("TankFire"), 0);
  EXPECT_EQ(played("TankMove"), 0);
  PreferenceManager::setSoundStatus(true);
  sounds->Play(Sound::TankFire);
  // Two calls give a count of 2 for the shot, while the second call for the movement sound is
  // dropped because its source is still playing.
  sounds->Play(Sound::TankFire);  // overlapping plays allowed
  sounds->Play(Sound::TankMove);
  sounds->Play(Sound::TankMove);  // already playing: not again
  frames(1);
  EXPECT_EQ(played("TankFire"), 2);
  EXPECT_EQ(played("TankMove"), 1);
  // Switched off while the movement sound is running, to show that Stop doesn't look at the
  // setting.
  PreferenceManager::setSoundStatus(false);
  sounds->Stop(Sound::TankMove);
  EXPECT_FALSE(sounds->TankMove->is_playing());
  // A sound without a source is caught and logged, not thrown.
  sounds->Play(Sound::Purchase);
  PreferenceManager::setSoundStatus(true);
  sounds->Play(Sound::Purchase);
  EXPECT_TRUE(logged("no audio source"));
}

TEST_F(TankSounds, TheGarageSoundsHalfASecondAfterItIsAskedAndAgainThreeSecondsLater) {
  PreferenceManager::setSoundStatus(true);
  sounds->Play(Sound::Garage);
  // The checks fall at 0.45 s and 0.55 s around the first play at 0.5 s, then at 3.45 s and 3.55 s
  // around the second at 3.5 s.
  seconds(0.45);
  EXPECT_EQ(played("Garage"), 0);
  seconds(0.1);
  EXPECT_EQ(played("Garage"), 1);
  seconds(2.9);
  EXPECT_EQ(played("Garage"), 1);
  seconds(0.1);
  EXPECT_EQ(played("Garage"), 2);
}

TEST_F(TankSounds, TheCraftSurfacesToTwoAndDivesAfterTwentyFiveSeconds) {
  engine::GameObject* craft = make("Submarine");
  auto* agent = craft->add<engine::NavMeshAgent>();
  auto* handler = craft->add<SAMSurfaceHandler>();
  handler->navMeshAgent = agent;
  int surfaced = 0, dived = 0;
  handler->bringToSurface([&] { ++surfaced; });
  ASSERT_TRUE(until([&] { return surfaced == 1; }, 10));
  // The offset stops at the first value that reaches 2, so it may overshoot by one frame's
  // movement but by less than 0.02.
  EXPECT_GE(agent->base_offset, 2);
  EXPECT_LT(agent->base_offset, 2.02f);
  handler->hideUnderWater([&] { ++dived; });
  // Just short of the 25 s wait the craft is still fully up. The dive follows and calls back once
  // the offset is down to -2.5.
  seconds(24.9);
  EXPECT_GE(agent->base_offset, 2);
  ASSERT_TRUE(until([&] { return dived == 1; }, 10));
  EXPECT_LE(agent->base_offset, -2.5f);
  // With the agent gone, a routine ends without calling back.
  handler->bringToSurface([&] { ++surfaced; });
  // Two frames put the routine under way, so the agent disappears in the middle of the rise and
  // not before it.
  frames(2);
  world.destroy(agent);
  seconds(10);
  // Still the one call from the first rise: the interrupted routine added none.
  EXPECT_EQ(surfaced, 1);
}

}  // namespace
