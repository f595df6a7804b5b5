// The screen fader: fades over time, sets at once, holds while paused.
#include <gtest/gtest.h>

#include "engine/kits/screen_fader.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Color;

class ScreenFaderTest : public vtest::SceneTest {
 protected:
  engine::ScreenFader* fader() {
    auto* f = make("camFade")->add<engine::ScreenFader>();
    // Every fader made here adds to the same counter, so a test with two of them cannot tell whose
    // fade ended.
    f->on_faded.add([this] { ++faded; });
    return f;
  }
  int faded = 0;
};

TEST_F(ScreenFaderTest, FadesToTheColourOverItsSecondsAndSaysSoOnce) {
  auto* f = fader();
  f->fade_to(Color::black(), 2);
  seconds(1);
  EXPECT_NEAR(f->alpha(), 0.5f, 1e-3);
  EXPECT_TRUE(f->is_fading());
  seconds(1);
  EXPECT_EQ(f->color(), Color::black());
  EXPECT_EQ(faded, 1);
  seconds(1);
  EXPECT_EQ(faded, 1);
  // Back out from where it stands.
  f->fade_to(Color::clear(), 0.5f);
  // Half of the half-second fade from alpha 1 to 0 leaves 0.5.
  seconds(0.25);
  EXPECT_NEAR(f->alpha(), 0.5f, 1e-3);
}

TEST_F(ScreenFaderTest, SettingTheOverlayIsImmediateAndEndsAFade) {
  auto* f = fader();
  f->fade_to(Color::black(), 2);
  seconds(0.5);
  f->set_overlay(Color::white());
  // Waits past the end of the dropped fade: had it lived on, the colour would have turned black
  // and the counter risen.
  seconds(2);
  EXPECT_EQ(f->color(), Color::white());
  EXPECT_EQ(faded, 0);
  // A fade of zero seconds finishes inside the call, event included, with no frame stepped.
  f->fade_to(Color::red(), 0);
  EXPECT_EQ(f->color(), Color::red());
  EXPECT_EQ(faded, 1);
}

TEST_F(ScreenFaderTest, AScaledFadeHoldsWhilePausedAnUnscaledOneGoesOn) {
  auto* scaled = fader();
  auto* unscaled = fader();
  unscaled->use_unscaled_time = true;
  scaled->fade_to(Color::black(), 1);
  unscaled->fade_to(Color::black(), 1);
  // Both fades are already under way when time stops, so only the clock each one reads sets them
  // apart.
  world.time().set_time_scale(0);
  seconds(1);
  EXPECT_EQ(scaled->alpha(), 0);
  EXPECT_EQ(unscaled->color(), Color::black());
}

}  // namespace
