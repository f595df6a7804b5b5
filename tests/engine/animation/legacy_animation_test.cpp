// The older clip player: play, cross-fade and is-playing by name on scaled time.
#include <gtest/gtest.h>

#include "engine/animation/legacy_animation.h"
#include "engine/scene/world.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::LegacyAnimation;
using engine::WrapMode;

// Steps the clip player through real frames of a scene. All tests but the one on the default clip
// start from clips().
class LegacyAnimationTest : public vtest::SceneTest {
 protected:
  // Makes a new object on each call, with one looping clip, one that holds its end, and Open,
  // which is given no mode and so follows the component's wrap_mode.
  LegacyAnimation* clips() {
    auto* c = make("Door")->add<LegacyAnimation>();
    // Set before any frame runs, because the component would otherwise start its default clip by
    // itself.
    c->play_automatically = false;
    c->add_clip("Open", 1.0f);
    c->add_clip("Idle", 0.5f, WrapMode::Loop);
    c->add_clip("Hold", 0.5f, WrapMode::ClampForever);
    return c;
  }
};

TEST_F(LegacyAnimationTest, EachWrapModeDecidesWhetherTheClipGoesOnAtItsEnd) {
  struct Case {
    const char* clip;
    bool playing_after_2s;
  } cases[] = {{"Open", false}, {"Idle", true}, {"Hold", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    LegacyAnimation* a = clips();
    ASSERT_TRUE(a->play(c.clip));
    // Shorter than the shortest clip, 0.5 s, so all three must still be playing.
    seconds(0.4);
    EXPECT_TRUE(a->is_playing(c.clip));
    EXPECT_TRUE(a->is_playing());
    // 2 s in all. Open ended after 1 s, Idle is looping, and Hold stays on its end and still
    // counts as playing.
    seconds(1.6);
    EXPECT_EQ(a->is_playing(c.clip), c.playing_after_2s);
  }
  // A clip-wide Loop makes clips without their own mode loop.
  LegacyAnimation* a = clips();
  a->wrap_mode = WrapMode::Loop;
  a->play("Open");
  seconds(2.5);
  EXPECT_TRUE(a->is_playing("Open"));
  // 2.5 s into a clip of 1 s is halfway through the third loop: time gives the place within the
  // clip, not the total played.
  EXPECT_NEAR(a->time("Open"), 0.5, 0.02);
}

TEST_F(LegacyAnimationTest, PlayStopsTheOthersAndGoesOnWithARunningClip) {
  LegacyAnimation* a = clips();
  a->play("Idle");
  seconds(0.2);
  a->play("Open");
  EXPECT_FALSE(a->is_playing("Idle"));
  seconds(0.5);
  a->play("Open");  // already playing: not restarted
  EXPECT_NEAR(a->time("Open"), 0.5, 0.02);
  // An unknown name returns false and does not stop the clip that is running.
  EXPECT_FALSE(a->play("Nowhere"));
  EXPECT_TRUE(a->is_playing("Open"));
  a->stop();
  EXPECT_FALSE(a->is_playing());
}

TEST_F(LegacyAnimationTest, ACrossFadeKeepsTheOldClipPlayingUntilItHasFadedOut) {
  LegacyAnimation* a = clips();
  a->play("Idle");
  frames(2);
  a->cross_fade("Hold", 0.5f);
  seconds(0.25);
  EXPECT_TRUE(a->is_playing("Idle"));
  EXPECT_TRUE(a->is_playing("Hold"));
  // Halfway through the 0.5 s fade the two weights cross at 0.5. A frame changes them by about
  // 0.033, which the tolerance allows for.
  EXPECT_NEAR(a->weight("Idle"), 0.5, 0.05);
  EXPECT_NEAR(a->weight("Hold"), 0.5, 0.05);
  // 0.55 s in all, just past the end of the fade.
  seconds(0.3);
  EXPECT_FALSE(a->is_playing("Idle"));
  EXPECT_TRUE(a->is_playing("Hold"));
  EXPECT_FLOAT_EQ(a->weight("Hold"), 1);
}

TEST_F(LegacyAnimationTest, ClipsRunOnScaledTimeAtTheirOwnSpeed) {
  LegacyAnimation* a = clips();
  a->set_speed("Open", 2);
  a->play("Open");
  seconds(0.25);
  // 0.25 s at speed 2 is 0.5 s of the clip.
  EXPECT_NEAR(a->time("Open"), 0.5, 0.04);
  world.time().set_time_scale(0);
  seconds(5);
  EXPECT_TRUE(a->is_playing("Open"));
  EXPECT_NEAR(a->time("Open"), 0.5, 0.04);
  world.time().set_time_scale(1);
  // 0.55 s of running time at speed 2 makes 1.1 s, past Open's end at 1 s. The 5 s at time scale
  // zero count for nothing.
  seconds(0.3);
  EXPECT_FALSE(a->is_playing("Open"));
}

TEST_F(LegacyAnimationTest, TheDefaultClipPlaysByItselfWhenTheComponentStarts) {
  auto* obj = make("Fan");
  auto* a = obj->add<LegacyAnimation>();
  a->add_clip("Spin", 1.0f, WrapMode::Loop);
  EXPECT_EQ(a->default_clip, "Spin");
  // add_clip chose the default clip, but playing waits for the component's start in the first
  // frame.
  EXPECT_FALSE(a->is_playing());
  frames(1);
  EXPECT_TRUE(a->is_playing("Spin"));
}

}  // namespace
