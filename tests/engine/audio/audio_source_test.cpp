// Sources play for exactly their clip's length on unscaled time, whatever the
// game's pause or mute; the record shows what was heard.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_driver.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;

class AudioTest : public vtest::SceneTest {
 protected:
  // Turns play_on_awake off so that each test decides when the sound begins. The object's name
  // matters too, because the play record reports it.
  AudioSource* source(float length, const char* name = "Speaker") {
    auto* s = make(name)->add<AudioSource>();
    s->play_on_awake = false;
    s->clip = engine::make_clip("Shot", length);
    return s;
  }
  // Unscaled seconds from now until the source falls silent.
  double heard_for(const AudioSource& s, double max_s = 30) {
    // The wait is measured on the unscaled clock, so it still ends when the time scale is 0. max_s
    // bounds the wait for a source that would not stop.
    double start = world.time().unscaled_time();
    until([&] { return !s.is_playing(); }, max_s);
    return world.time().unscaled_time() - start;
  }
  AudioSystem& audio() { return world.service<AudioSystem>(); }
};

struct LengthCase {
  const char* what;
  float length, pitch, time_scale;
  bool mute;
  // Expected seconds are the clip length divided by the size of the pitch: 0.5 / 2 = 0.25, and 1.0
  // / 0.5 = 2.0 for a pitch of -0.5. Time scale and mute do not enter into it.
  double expected;
};

TEST_F(AudioTest, SourcePlaysForItsClipLengthOnUnscaledTime) {
  const LengthCase cases[] = {
      {"plain", 0.5f, 1, 1, false, 0.5},
      {"game paused", 0.5f, 1, 0, false, 0.5},
      {"slow motion", 0.5f, 1, 0.2f, false, 0.5},
      {"muted", 0.5f, 1, 1, true, 0.5},
      {"double pitch", 0.5f, 2, 1, false, 0.25},
      {"negative pitch counts its size", 1.0f, -0.5f, 1, false, 2.0},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.what);
    world.time().set_time_scale(c.time_scale);
    // Each case gets a fresh source, and the one before it has already fallen silent, so no state
    // carries over except the time scale, which is set anew each time.
    AudioSource* s = source(c.length);
    s->mute = c.mute;
    s->set_pitch(c.pitch);
    s->play();
    EXPECT_TRUE(s->is_playing());
    EXPECT_NEAR(heard_for(*s), c.expected, 1e-9);
  }
}

// A source started from an application event (applied at the very start of a
// frame, before the mixer moves) must not lose that frame.
class PlaysOnResume : public engine::Behaviour<PlaysOnResume> {
 public:
  void on_application_pause(bool paused) override {
    // The pause call arrives first with true and is ignored; only the resume starts the sound.
    if (!paused) game_object().get<AudioSource>()->play();
  }
};

TEST_F(AudioTest, SourceStartedAtTheStartOfAFrameStillPlaysItsWholeLength) {
  AudioSource* s = source(0.5f);
  s->game_object().add<PlaysOnResume>();
  // One call brings both the pause and the resume at the start of the next frame, so play() runs
  // before the mixer moves in that frame. If the mixer then charged the frame to the new sound, it
  // would end one frame short of 0.5 seconds.
  world.service<engine::InputDriver>().application_pause(60);
  frames(1);
  ASSERT_TRUE(s->is_playing());
  double started = world.time().unscaled_time();  // the frame it started in
  until([&] { return !s->is_playing(); });
  EXPECT_NEAR(world.time().unscaled_time() - started, 0.5, 1e-9);
}

TEST_F(AudioTest, LoopPauseAndStopControlTheClock) {
  AudioSource* s = source(0.5f);
  s->loop = true;
  s->play();
  // Two seconds over a 0.5 second clip is four full rounds, so the position has wrapped back to 0.
  seconds(2);
  EXPECT_TRUE(s->is_playing());
  EXPECT_NEAR(s->time(), 0.0, 1e-4);  // four whole loops

  // Clearing loop while the clip plays lets the current round finish. Paused 0.25 seconds in, the
  // source keeps that position through five idle seconds and has the other 0.25 left after
  // unpause().
  s->loop = false;
  seconds(0.25);
  s->pause();
  EXPECT_FALSE(s->is_playing());
  seconds(5);
  EXPECT_NEAR(s->time(), 0.25, 1e-4);
  s->unpause();
  EXPECT_NEAR(heard_for(*s), 0.25, 1e-9);

  s->play();
  seconds(0.1);
  // Unlike pause(), stop() rewinds: the position goes from about 0.1 back to exactly 0.
  s->stop();
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, OneShotPlaysBesideTheClipAndIsRecordedWithItsVolume) {
  AudioSource* s = source(2.0f);
  s->volume = 0.5f;
  auto blip = engine::make_clip("Blip", 0.25f);
  // The two second clip is never started here, so the 0.25 seconds heard below are the one-shot's
  // own. is_playing() therefore counts one-shots as well as the main clip.
  s->play_one_shot(blip, 0.8f);
  EXPECT_EQ(s->clip->name, "Shot");  // the one-shot leaves the clip alone
  EXPECT_NEAR(heard_for(*s), 0.25, 1e-9);

  ASSERT_EQ(audio().played().size(), 1u);
  const engine::PlayRecord& r = audio().played()[0];
  EXPECT_EQ(r.clip, "Blip");
  EXPECT_EQ(r.object, "Speaker");
  EXPECT_TRUE(r.one_shot);
  // The recorded volume is the source's times the one-shot's: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(r.volume, 0.4f);

  s->play();
  s->play_one_shot(blip);
  // Half a second outlasts the 0.25 second blip but not the two second clip, so what still plays
  // must be the clip. The Blip count of 2 includes the first part of the test.
  seconds(0.5);
  EXPECT_TRUE(s->is_playing());  // the clip itself goes on
  EXPECT_EQ(audio().play_count("Blip"), 2);
  EXPECT_EQ(audio().play_count("Shot"), 1);
}

TEST_F(AudioTest, NoClipOrASwitchedOffSourcePlaysNothing) {
  AudioSource* s = source(1);
  s->clip = nullptr;
  s->play();
  s->play_one_shot(nullptr);
  EXPECT_FALSE(s->is_playing());

  AudioSource* off = source(1);
  off->set_enabled(false);
  off->play();
  AudioSource* hidden = source(1);
  hidden->game_object().set_active(false);
  // The clip is valid, so only the inactive object can be the reason for silence. A refused play
  // leaves no record either.
  hidden->play_one_shot(hidden->clip);
  EXPECT_FALSE(off->is_playing());
  EXPECT_FALSE(hidden->is_playing());
  EXPECT_TRUE(audio().played().empty());
}

TEST_F(AudioTest, ActivationStartsPlayOnAwakeSourcesAndDeactivationSilencesThem) {
  engine::GameObject* g = make("Siren");
  // The object is switched off before the source is added, so play_on_awake, left at its default,
  // has to wait for activation.
  g->set_active(false);
  auto* s = g->add<AudioSource>();
  s->clip = engine::make_clip("Alarm", 3);
  EXPECT_FALSE(audio().was_played("Alarm"));

  g->set_active(true);
  // No frame runs between activation and this check: the sound starts inside set_active(), and
  // stops the same way below.
  EXPECT_TRUE(s->is_playing());
  EXPECT_EQ(audio().play_count("Alarm"), 1);
  frames(10);
  g->set_active(false);
  EXPECT_FALSE(s->is_playing());

  // A copy from a template plays its own clip under its own name.
  engine::GameObject* tpl = world.create_template("Horn");
  tpl->add<AudioSource>()->clip = engine::make_clip("Honk", 1);
  engine::GameObject* copy = world.instantiate(*tpl);
  copy->set_name("Horn (Clone)");
  // Instantiating alone starts the copy's sound. Renaming the copy afterwards does not disturb it.
  EXPECT_TRUE(copy->get<AudioSource>()->is_playing());
  EXPECT_EQ(audio().played().back().clip, "Honk");
}

TEST_F(AudioTest, ClipAtAPointAndTheListenerPause) {
  audio().play_clip_at_point(engine::make_clip("Boom", 0.5f), {1, 2, 3}, 0.7f);
  ASSERT_EQ(audio().played().size(), 1u);
  // A sound played at a point belongs to no object, so its record has an empty object name and a
  // position instead.
  EXPECT_EQ(audio().played()[0].object, "");
  EXPECT_EQ(audio().played()[0].position, engine::Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.7f);
  EXPECT_EQ(audio().point_sounds_playing(), 1u);

  AudioSource* s = source(0.5f);
  s->play();
  // A paused listener freezes the sounds without ending them. Three seconds pass, yet both half
  // second sounds still count as playing, and afterwards each has its full 0.5 seconds to go.
  audio().listener_paused = true;
  seconds(3);
  EXPECT_TRUE(s->is_playing());
  EXPECT_EQ(audio().point_sounds_playing(), 1u);
  audio().listener_paused = false;
  EXPECT_NEAR(heard_for(*s), 0.5, 1e-9);
  EXPECT_EQ(audio().point_sounds_playing(), 0u);
}

TEST_F(AudioTest, DestroyedSourceLeavesTheMixer) {
  AudioSource* s = source(5);
  s->play();
  world.destroy(&s->game_object());
  // From here the source pointer must not be used; the result is read from the audio system, whose
  // record outlives the source.
  frames(3);  // the mixer must not touch the destroyed source
  EXPECT_EQ(audio().play_count("Shot"), 1);
}

}  // namespace
