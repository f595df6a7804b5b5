// The key button of "Quorvale"'s HUD pulses slowly while it shows; asked to
// blink, it takes six quick pulses in place of the slow one, then the slow
// pulse goes on. A blink asked for during a blink changes nothing.
#include <gtest/gtest.h>

#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"
#include "level_flow/begin_screen.h"
#include "level_flow/key_blinking.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

class KeyButtonPulse : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    ASSERT_NE(build(4), nullptr);
    frames(2);
    // The mission starts: the play controls show.
    world.find_object_of_type<BeginScreen>()->onMissionContinuePressed();
    frames(2);
    engine::Transform* t = world.find("HUDCanvas")->transform().find("HudItems/KeyButton");
    ASSERT_NE(t, nullptr);
    button = &t->game_object();
    ASSERT_EQ(button->tag(), "KeyToOpen");
    pulse = button->get<KeyBlinking>();
    ASSERT_NE(pulse, nullptr);
    rest = button->transform().local_scale().x;
    button->set_active(true);  // it shows where a key door is
    frames(1);
  }
  float scale() const { return button->transform().local_scale().x; }

  engine::GameObject* button = nullptr;
  KeyBlinking* pulse = nullptr;
  float rest = 0;
};

TEST_F(KeyButtonPulse, ABlinkTakesOverFromTheSlowPulseForSixPulsesThenItGoesOn) {
  ASSERT_GT(pulse->X, rest) << "the pulse swells the button";
  EXPECT_TRUE(engine::ITween::is_tweening(*button)) << "the slow pulse runs while it shows";
  seconds(0.4);
  EXPECT_GT(scale(), rest);

  pulse->makeItBlink();
  EXPECT_FALSE(engine::ITween::is_tweening(*button)) << "the slow pulse makes way";
  EXPECT_TRUE(engine::Tweens::is_tweening(*button));
  EXPECT_NEAR(scale(), rest, 1e-4f) << "the blink starts from the button's own size";
  const float swell = pulse->X;
  const double each = pulse->TimeToCompleteTween;
  seconds(each);
  EXPECT_NEAR(scale(), swell, 0.02f);
  seconds(each);
  EXPECT_NEAR(scale(), rest, 0.02f);

  // Asked again while it blinks: the same blink goes on.
  pulse->makeItBlink();
  seconds(each);
  EXPECT_NEAR(scale(), swell, 0.02f);
  EXPECT_FALSE(engine::ITween::is_tweening(*button));

  // Six round trips in all, then the slow pulse again.
  seconds(9 * each + 0.1);
  EXPECT_FALSE(engine::Tweens::is_tweening(*button));
  EXPECT_TRUE(engine::ITween::is_tweening(*button));
}

}  // namespace
}  // namespace vtest
