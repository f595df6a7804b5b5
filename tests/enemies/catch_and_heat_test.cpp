// What may and may not call off a guard's sight catch and the heat meter's
// climb. A punch holds the guard's hit reaction for a moment and a freeze
// stops its brain; neither lets the hero off the heat, and a punch does not
// call off a catch. Only the level's end and the guard's death do (and, for
// the catch, a freeze).
#include <gtest/gtest.h>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down.h"
#include "enemies/cool_down_enemy_script.h"
#include "level_flow/hud_script_old.h"
#include "tests/enemies/enemies_fixture.h"

namespace {

using engine::Vec3;

enum class Threat { Catch, Heat };

struct Interruption {
  const char* name;
  Threat threat;
  // Seconds after the catch decision (Catch) or the guard's entry (Heat).
  double at;
  void (*act)(AIController&);
  // Catch: whether the level fails, 1 s after the decision.
  // Heat: the heat `checkAt` seconds after entry and whether the hero is dead.
  bool fails;
  double checkAt;
  float heat;
};

void punch(AIController& g) {
  g.game_object().get<HealthController>()->getHitWithDamage(10, 1, 1);
}
void kill(AIController& g) {
  g.game_object().get<HealthController>()->getHitWithDamage(500, 1, 1);
}
void freezeLong(AIController& g) {
  g.unfreezeTime = 100;
  g.freeze();
}
void winLevel(AIController&) {
  Constants::isLevelComplete = true;
}

class CatchAndHeatTest : public vtest::EnemiesTest,
                         public ::testing::WithParamInterface<Interruption> {
 protected:
  void runCatch(const Interruption& c) {
    meter->game_object().set_active(false);  // only the catch may end the level here
    AIController* guard = catchingGuard();
    const double decided = now();
    seconds(c.at);
    c.act(*guard);
    if (c.act == punch) {
      ASSERT_TRUE(guard->hudOverride) << "the punch's hit reaction is under way";
      ASSERT_GT(guard->game_object().get<HealthController>()->health, 0);
    }
    const bool failed = until([&] { return !hud->playerHits.empty(); }, 2);
    EXPECT_EQ(failed, c.fails);
    if (failed) {
      EXPECT_NEAR(now() - decided, 1.0, 2.0 / 60) << "the catch keeps its second";
      EXPECT_EQ(hud->playerHits[0].health, 0);
    }
  }

  void runHeat(const Interruption& c) {
    const Vec3 h = hero->transform().position();
    frames(2);
    AIController* guard = placeGuard(h + Vec3{2, 0, 0}, 0, false);
    guard->isAlert = true;
    guard->game_object()
        .transform()
        .find("Cool Down Sensor")
        ->game_object()
        .get<CoolDownEnemyScript>()
        ->ENEMY_ID = 1;
    ASSERT_TRUE(until([&] { return Constants::EnemiesInRadius == 1; }, 0.5));
    const double entered = now();
    seconds(c.at);
    c.act(*guard);
    until([&] { return now() >= entered + c.checkAt; }, c.checkAt + 1);
    EXPECT_EQ(meter->CurrentHeatLevel, c.heat);
    EXPECT_EQ(heroHealth->health <= 0, c.fails);
    if (c.fails) {
      EXPECT_TRUE(meter->isPlayerDied);
    }
  }
};

TEST_P(CatchAndHeatTest, OnlyTheLevelsEndDeathOrForTheCatchAFreezeCallsItOff) {
  const Interruption& c = GetParam();
  if (c.threat == Threat::Catch)
    runCatch(c);
  else
    runHeat(c);
}

// The heat climbs 20 at each second after entry: 100 lands at the fifth.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatchAndHeatTest,
    ::testing::Values(
        Interruption{"CatchPunched", Threat::Catch, 0.3, punch, true, 0, 0},
        Interruption{"CatchFrozen", Threat::Catch, 0.3, freezeLong, false, 0, 0},
        Interruption{"CatchLevelWon", Threat::Catch, 0.3, winLevel, false, 0, 0},
        Interruption{"CatchGuardKilled", Threat::Catch, 0.3, kill, false, 0, 0},
        Interruption{"HeatPunchedStillFull", Threat::Heat, 0.5, punch, true, 5.5, 100},
        Interruption{"HeatPunchedAliveBeforeTheFifth", Threat::Heat, 0.5, punch, false, 4.5, 80},
        Interruption{"HeatFrozenInside", Threat::Heat, 0.5, freezeLong, false, 3.5, 60},
        Interruption{"HeatLevelWon", Threat::Heat, 0.5, winLevel, false, 5.5, 0},
        Interruption{"HeatGuardKilled", Threat::Heat, 0.5, kill, false, 5.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
