// The in-game HUD's own rules on the HUD objects of "Quorvale": what each
// pick-up grants, the health bar's colours, the cash count-up, the countdown's
// text, and the freeze button that needs a full filler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using vtest::HudSceneTest;

TEST_F(HudSceneTest, AHealthPickUpHealsOnlyALivingWoundedHeroWithNoUpperLimit) {
  struct Case {
    float health;
    int amount;
    float healed;
    float fill;
  } cases[] = {
      {98, 5, 103, 1},      // past the maximum, the bar simply full
      {40, 5, 45, 0.45f},   // an ordinary wound
      {100, 5, 100, 1},     // already whole: nothing added
      {0, 5, 0, 0},         // dead: nothing added
      {70, 25, 95, 0.95f},  // a pick-up's own amount
  };
  engine::Image* bar = hud->HealthBar.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    health->totalHealth = 100;
    health->health = c.health;
    bar->set_fill_amount(0.5f);
    hud->onHealthPicked(c.amount);
    EXPECT_FLOAT_EQ(health->health, c.healed);
    EXPECT_FLOAT_EQ(bar->fill_amount(), c.fill);
  }
  // Without a hero in the scene nothing happens, and nothing breaks.
  hero->set_tag("Untagged");
  health->health = 40;
  bar->set_fill_amount(0.4f);
  hud->onHealthPicked(5);
  EXPECT_FLOAT_EQ(health->health, 40);
  EXPECT_FLOAT_EQ(bar->fill_amount(), 0.4f);
}

// Yellow strictly between 0.3 and 0.6, red at 0.3 and below; from 0.6 up the
// colour is left as it was, so a bar that turned keeps its colour as health rises.
TEST_F(HudSceneTest, TheHealthBarTurnsYellowThenRedAndKeepsItsColourAbove) {
  const engine::Color green = engine::Color::green(), yellow = engine::Color::yellow(),
                      red = engine::Color::red();
  struct Case {
    engine::Color before;
    float fraction;
    engine::Color after;
  } cases[] = {
      {green, 0.59f, yellow},  {green, 0.31f, yellow}, {green, 0.3f, red},   {green, 0.29f, red},
      {green, 0.0f, red},      {green, 0.6f, green},   {green, 1.0f, green}, {red, 0.6f, red},
      {yellow, 0.95f, yellow}, {red, 0.45f, yellow},
  };
  engine::Image* bar = hud->HealthBar.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    bar->color = c.before;
    hud->updateHealthBar(c.fraction);
    EXPECT_EQ(bar->color, c.after);
    EXPECT_FLOAT_EQ(bar->fill_amount(), c.fraction);
  }
}

// Every run total that is a multiple of 10 speeds the gun up by 0.1, while
// its rate is above 0.2.
TEST_F(HudSceneTest, CashPickUpsSpeedTheGunUpAtEveryTenUntilItIsFast) {
  Constants::gunFireRate = 0.45f;
  struct Step {
    int amount;
    int total;
    float rate;
  } steps[] = {
      {4, 4, 0.45f},  {6, 10, 0.35f}, {10, 20, 0.25f},
      {3, 23, 0.25f}, {7, 30, 0.15f}, {10, 40, 0.15f},  // 0.15 is not above 0.2: no further
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.total);
    hud->onCashPicked(s.amount);
    EXPECT_EQ(Constants::cashcollected, s.total);
    EXPECT_EQ(hud->collectedCash, s.total);
    EXPECT_NEAR(Constants::gunFireRate, s.rate, 1e-5);
    seconds(1);
  }
  EXPECT_EQ(hud->txtCash->text, "40");
}

// The shown cash counts up in five equal steps a tenth of a second apart and
// the remainder last.
TEST_F(HudSceneTest, TheCashCountUpAddsAFifthFiveTimesThenTheRemainder) {
  Constants::cashcollected = 20;
  hud->onCashPicked(13);
  std::vector<std::string> shown = {hud->txtCash->text};
  std::vector<double> at = {0};
  const double t0 = now();
  until([&] {
    if (hud->txtCash->text != shown.back()) {
      shown.push_back(hud->txtCash->text);
      at.push_back(now() - t0);
    }
    return now() - t0 > 1;
  });
  const std::vector<std::string> expected = {"20", "22", "24", "26", "28", "30", "33"};
  EXPECT_EQ(shown, expected);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i], 0.1 * i, 0.02) << shown[i];
}

// Minutes and seconds, two digits each; a time pick-up adds to the seconds
// left and the timer bar's speed follows the new total.
TEST_F(HudSceneTest, TheCountdownShowsMinutesAndSecondsAndATimePickUpAddsToIt) {
  hud->timeToComplete = 65;
  Constants::isGameOver = true;
  hud->start_routine("startTimer");
  EXPECT_EQ(hud->timerText->text, "01:05");
  seconds(1.01);
  EXPECT_EQ(hud->timerText->text, "01:04");
  EXPECT_EQ(hud->TimeToComplete_Timer, 63);
  hud->onTimePicked(10);
  EXPECT_EQ(hud->TimeToComplete_Timer, 73);
  EXPECT_FLOAT_EQ(hud->rate, 1.0f / 73);
  seconds(1);
  EXPECT_EQ(hud->timerText->text, "01:13");
  seconds(13);
  EXPECT_EQ(hud->timerText->text, "01:00");
  seconds(1);
  EXPECT_EQ(hud->timerText->text, "00:59");
  seconds(50);
  EXPECT_EQ(hud->timerText->text, "00:09");
}

TEST_F(HudSceneTest, TheFreezeButtonActsOnlyOnAFullFiller) {
  hud->hudItems->set_active(true);  // as the begin button does
  engine::Image* filler = hud->SuperMoveFiller.get();
  auto* button = filler->game_object().transform().parent()->game_object().get<engine::Button>();
  ASSERT_NE(button, nullptr);
  Constants::enableControls = true;
  filler->set_fill_amount(0.99f);
  button->press();
  seconds(1.5);
  EXPECT_TRUE(Constants::enableControls);
  EXPECT_FLOAT_EQ(filler->fill_amount(), 0.99f);
  EXPECT_EQ(Constants::magicMoveCount, 0) << "the hero was not asked to freeze";

  filler->set_fill_amount(1);
  button->press();
  EXPECT_FALSE(Constants::enableControls);
  EXPECT_FLOAT_EQ(filler->fill_amount(), 0);
  seconds(1.5);
  EXPECT_EQ(Constants::magicMoveCount, 1);
  // Half-way through the refill a second press does nothing.
  seconds(3);
  const float partway = filler->fill_amount();
  EXPECT_GT(partway, 0);
  EXPECT_LT(partway, 1);
  button->press();
  EXPECT_FLOAT_EQ(filler->fill_amount(), partway);
  seconds(1.5);
  EXPECT_EQ(Constants::magicMoveCount, 1);
}

}  // namespace
