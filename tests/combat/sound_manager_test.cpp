/*
 * Checks how SoundManager maps sound values to audio sources, and how the background music lasts
 * through scene loads. The first fixture builds the manager, runs a frame and fetches the
 * instance; its tests then drive the play and stop calls and read the sources or the audio record.
 * The second fixture registers scenes that each build a music object of their own, and counts the
 * copies that are playing. SoundManager::INSTANCE and BgMusic::objectCounts are static, so they
 * outlive a single scene.
 */
#include "combat/sound_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/bg_music.h"
#include "combat/pellory_sound_manager.h"
#include "content/audio/sound_objects.h"
#include "engine/audio/audio_source.h"
#include "tests/combat/combat_fixture.h"

namespace {

using Sound = SoundManager::Sound;

class SoundManagerTest : public vtest::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    content::build_sound_manager(world);
    frames(1);
    manager = SoundManager::GetInstance();
    ASSERT_NE(manager, nullptr);
  }
  // Takes a pointer to member, so a constant table row can name a source before any manager
  // exists; it is resolved against the current manager at the call.
  engine::AudioSource& src(SoundManager::Source SoundManager::*field) {
    engine::AudioSource* s = (manager->*field).get();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  SoundManager* manager = nullptr;
};

// One row per enumeration value (THUNDER, which draws a source, has its own test).
struct SoundRow {
  Sound sound;
  SoundManager::Source SoundManager::*source;
  bool restarts;        // Play restarts a playing source instead of leaving it
  bool stopSoundStops;  // StopSound silences it
  bool stopAllStops;    // StopAllSounds silences it
};

// The HITIMPACT row, for example, reads: two plays count as 2, and neither StopSound nor
// StopAllSounds silences it.
const SoundRow kRows[] = {
    {Sound::RAIN, &SoundManager::Rain, true, true, true},
    {Sound::MENU_BG, &SoundManager::MenusBG, false, true, true},
    {Sound::COMPLETE, &SoundManager::Complete, false, true, true},
    {Sound::BG_MUSIC2, &SoundManager::BGMusic2, false, true, true},
    {Sound::SILLYLAUGH, &SoundManager::SillyLaugh, false, true, true},
    {Sound::COIN, &SoundManager::coin, false, true, true},
    {Sound::PANIC, &SoundManager::CrowdPanic, false, true, true},
    {Sound::ZOOMON, &SoundManager::ZoomOn, false, true, true},
    {Sound::ZOOMIN, &SoundManager::ZoomIn, false, true, true},
    {Sound::ZOOMOFF, &SoundManager::ZoomOff, false, true, true},
    {Sound::HITIMPACT, &SoundManager::HitImpact, true, false, false},
    {Sound::PARTSSCATTER, &SoundManager::PartsScatter, true, false, false},
    {Sound::ButtonPress, &SoundManager::ButtonPress, true, false, true},
    {Sound::FireSound, &SoundManager::FireSound, true, false, false},
    {Sound::CROWDCHEER, &SoundManager::CrowdCheer, true, true, true},
    {Sound::HOVERSTART, &SoundManager::HoverStart, true, true, false},
    {Sound::HOVER, &SoundManager::Hover, true, true, false},
    {Sound::HOVERSTOP, &SoundManager::HoverStop, true, true, false},
    {Sound::CHECKPOINT, &SoundManager::CheckPoint, true, true, true},
};

TEST_F(SoundManagerTest, EachValuePlaysAndStopsItsOwnSourceAsTheTableSays) {
  for (const auto& row : kRows) {
    SCOPED_TRACE("sound " + std::to_string(static_cast<int>(row.sound)));
    engine::AudioSource& s = src(row.source);
    const std::string clip = s.clip->name;
    // Cleared for each row, so the count below holds this row's plays alone.
    audio().clear_record();

    // Two plays with no frame between them tell the kinds apart: a restarting source is counted
    // twice, one that is left playing once.
    manager->Play(row.sound);
    manager->Play(row.sound);
    EXPECT_TRUE(s.is_playing());
    EXPECT_EQ(audio().play_count(clip), row.restarts ? 2 : 1);

    manager->StopSound(row.sound);
    EXPECT_EQ(s.is_playing(), !row.stopSoundStops);

    // StopSound may have silenced the source, and the StopAllSounds check means nothing unless it
    // is playing again.
    manager->Play(row.sound);
    manager->StopAllSounds();
    EXPECT_EQ(s.is_playing(), !row.stopAllStops);
    // Rows such as HOVER are still playing here; stopping by hand keeps them out of the later
    // rows.
    s.stop();
  }
}

TEST_F(SoundManagerTest, ThunderPlaysOneOfThreeAndStopAllSilencesEveryOne) {
  engine::AudioSource* thunders[] = {&src(&SoundManager::Thunder1), &src(&SoundManager::Thunder2),
                                     &src(&SoundManager::Thunder3)};
  int seen[3] = {0, 0, 0};
  // Which source plays is left to chance, hence the many rounds. If the three are equally likely,
  // a given one stays undrawn with a chance of (2/3)^60, about 3 in 100 billion.
  for (int i = 0; i < 60; ++i) {
    manager->Play(Sound::THUNDER);
    int playing = 0;
    for (int k = 0; k < 3; ++k)
      if (thunders[k]->is_playing()) {
        ++playing;
        ++seen[k];
      }
    EXPECT_EQ(playing, 1);
    manager->StopAllSounds();
    for (auto* t : thunders) EXPECT_FALSE(t->is_playing());
  }
  for (int k = 0; k < 3; ++k) EXPECT_GT(seen[k], 0) << "thunder " << k + 1 << " never drawn";
}

TEST_F(SoundManagerTest, OutOfRangeValuesAndUnsetSourcesDoNothing) {
  audio().clear_record();
  // The table's 19 rows and THUNDER make 20 values, so 20 is the first one past the end if they
  // count from zero.
  manager->Play(static_cast<Sound>(20));
  manager->Play(static_cast<Sound>(-1));
  manager->StopSound(static_cast<Sound>(99));
  manager->Rain.reset();  // a scene that never set this source
  manager->Play(Sound::RAIN);
  EXPECT_TRUE(audio().played().empty());
}

TEST_F(SoundManagerTest, InstanceIsFoundOnceAndKeptAcrossSceneLoads) {
  // This scene builds nothing, so a manager found after the load can only be the one that was
  // carried over.
  world.register_scene("Next", 1, [](engine::World&) {});
  world.load_scene("Next");
  frames(2);
  EXPECT_EQ(SoundManager::GetInstance(), manager);
  EXPECT_TRUE(manager->game_object().is_persistent());
}

TEST(SoundManagerLookup, GivesNothingWhenNoSceneHoldsOneAndNeverCreatesOne) {
  engine::World world;
  // The static reference may still hold a manager from an earlier test; clearing it forces a new
  // search.
  SoundManager::INSTANCE.reset();
  EXPECT_EQ(SoundManager::GetInstance(), nullptr);
  EXPECT_EQ(world.find_object_of_type<SoundManager>(true), nullptr);
}

// --- background music ------------------------------------------------------

class BackgroundMusicTest : public vtest::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    world.register_scene("Menu", 1, [](engine::World& w) { content::build_background_music(w); });
    world.register_scene("Quorvale", 2,
                         [](engine::World& w) { content::build_background_music(w); });
    world.register_scene("Paused", 3, [](engine::World& w) {
      content::build_background_music(w);
      w.create("Pauser")->add<PellorySoundManager>();
    });
  }
  std::vector<engine::GameObject*> musicObjects() {
    return world.find_all_with_tag("BackGroundMusic");
  }
  int playingCopies() {
    int n = 0;
    for (auto* m : musicObjects())
      if (m->get<engine::AudioSource>()->is_playing()) ++n;
    return n;
  }
};

TEST_F(BackgroundMusicTest, OneCopyPlaysAndSurvivesEverySceneLoad) {
  world.load_scene("Menu");
  frames(2);
  ASSERT_EQ(musicObjects().size(), 1u);
  engine::GameObject* first = musicObjects().front();
  EXPECT_EQ(playingCopies(), 1);

  for (const char* scene : {"Quorvale", "Menu", "Quorvale"}) {
    SCOPED_TRACE(scene);
    world.load_scene(scene);
    frames(2);
    // The scene's own copy lives beside the persistent one but stays silent.
    EXPECT_EQ(musicObjects().size(), 2u);
    EXPECT_EQ(playingCopies(), 1);
    EXPECT_TRUE(first->get<engine::AudioSource>()->is_playing());
  }
  // The theme was started once over all the loads, so the first copy played on without a restart.
  EXPECT_EQ(audio().play_count("background_theme"), 1);
  // Four loads, Menu and then the three in the loop, each built one music object.
  EXPECT_EQ(BgMusic::objectCounts, 4);
}

TEST_F(BackgroundMusicTest, PausingSceneHoldsTheMusicThroughLaterScenes) {
  world.load_scene("Menu");
  frames(2);
  engine::GameObject* first = musicObjects().front();
  world.load_scene("Paused");
  frames(2);
  EXPECT_TRUE(first->get<engine::AudioSource>()->is_paused());
  world.load_scene("Quorvale");
  frames(2);
  // This covers the scene's own new copy as well as the held one.
  EXPECT_EQ(playingCopies(), 0);
}

}  // namespace
