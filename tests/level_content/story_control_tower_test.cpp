// Level 16's control tower standing in the real "Quorvale": in through the
// fade at the first hint, the plane stopped at the second, out with every
// guard after him at the third, each once, whatever the counter read in the
// level played before.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/kits/screen_fader.h"
#include "engine/render/camera.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/stop_plan_from_take_off.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;

// Plays the tower's whole sequence by raising the static PlayerLevelEndEscape::HINT_COUNT and
// letting one frame pass for StopPlanFromTakeOff to compare it with its three targets. A target
// that has been met is set to 999, which is how each step is kept from running twice. The steps
// then unfold over time, and the tests follow them through the fade's alpha, the camera's far
// clip, the hero's position and the JamJoystick flag that holds him. Since the counter is static
// it outlives a level, so loading level 16 must clear it.
class ControlTower : public vtest::QuorvaleSceneTest {
 protected:
  // The `true` lets the search return inactive objects as well; the last test relies on it to find
  // a tower that is switched off.
  StopPlanFromTakeOff* tower() { return world.find_object_of_type<StopPlanFromTakeOff>(true); }
  float far_clip() { return tower()->playerCam->far_clip_plane; }
  float alpha() { return tower()->camFade->color().a; }
  bool at(const engine::Ref<GameObject>& spot) {
    return engine::distance(hero()->transform().position(), spot->transform().position()) < 0.3f;
  }
  bool held() { return hero()->get<Controller3DExample>()->JamJoystick; }
  void hint() {
    PlayerLevelEndEscape::HINT_COUNT += 1;
    frames(1);
  }
};

TEST_F(ControlTower, InThePlaneStoppedAndOutEachOnceWithEveryGuardAlertedAtTheEnd) {
  load(15);
  // Without a reset on loading, the first hint would make the count 5 instead of 1 and the first
  // target would not be met in its turn.
  PlayerLevelEndEscape::HINT_COUNT = 4;  // what level 15 left behind
  load(16);                              // as Next builds the next level
  StopPlanFromTakeOff* t = tower();
  ASSERT_TRUE(t && t->game_object().active_self());
  EXPECT_EQ(PlayerLevelEndEscape::HINT_COUNT, 0);

  hint();
  EXPECT_EQ(t->hintTargetToEnterControlTower, 999);
  EXPECT_TRUE(held());
  ASSERT_TRUE(until([&] { return at(t->controlTowerEnterTarget); }, 3));
  // He is moved while the screen is still darkening: 2 s of a 3 s fade gives an alpha of 2/3,
  // about 0.67.
  EXPECT_NEAR(alpha(), 2.0f / 3, 0.03f) << "2 s into the 3 s fade";
  EXPECT_FLOAT_EQ(far_clip(), StopPlanFromTakeOff::kInsideClip);
  // This brings the time to 3.05 s, just past the end of the darkening, when his controls return.
  // The next 3.1 s cover the clearing.
  seconds(1.05);
  EXPECT_FALSE(held());
  seconds(3.1);
  EXPECT_NEAR(alpha(), 0, 0.03f);

  hint();
  EXPECT_TRUE(held());
  GameObject* plane = t->plan.get();
  ASSERT_TRUE(until([&] { return plane->active_self(); }, 1));
  // The plane becoming active is the start of its scene, and the length is measured from here up
  // to the moment allowPlanToTakeOff drops.
  const double scene = now();
  EXPECT_FALSE(t->buttons->active_self());
  seconds(0.2);
  EXPECT_TRUE(t->showPlantakeOffUiWindow->active_self());
  const engine::Vec3 rolling = plane->transform().position();
  seconds(1);
  EXPECT_GT(engine::distance(plane->transform().position(), rolling), 10) << "taking off";
  ASSERT_TRUE(until([&] { return !t->allowPlanToTakeOff; }, 10));
  EXPECT_NEAR(now() - scene, StopPlanFromTakeOff::kPlaneScene, 0.03);
  const engine::Vec3 stopped = plane->transform().position();
  seconds(2.05);
  // Compared exactly and not within a tolerance: a stopped plane may not creep at all in the 2 s
  // after it.
  EXPECT_EQ(plane->transform().position(), stopped);
  EXPECT_FALSE(t->showPlantakeOffUiWindow->active_self());
  EXPECT_TRUE(t->buttons->active_self());
  // The window closes and the buttons return by 2.05 s after the stop, but he is held longer and
  // is free by 3.05 s.
  EXPECT_TRUE(held());
  seconds(1);
  EXPECT_FALSE(held());

  // Nobody may be alert yet, otherwise the checks after the third hint would prove nothing.
  for (AIController* brain : world.find_objects_of_type<AIController>())
    EXPECT_FALSE(brain->isAlert);
  hint();
  auto brains = world.find_objects_of_type<AIController>();
  // The loop below would pass with no guards in the level, so an empty list has to fail first.
  ASSERT_FALSE(brains.empty());
  for (AIController* brain : brains) {
    EXPECT_FLOAT_EQ(brain->runThreshold, 100);
    EXPECT_TRUE(brain->isNeedToChase);
    EXPECT_TRUE(brain->isAlert);
  }
  ASSERT_TRUE(until([&] { return at(t->controlTowerExitTarget); }, 3));
  EXPECT_FLOAT_EQ(far_clip(), StopPlanFromTakeOff::kOutsideClip);
  seconds(5);
  EXPECT_FALSE(held()) << "free again outside";
  EXPECT_EQ(
      t->hintTargetToEnterControlTower + t->hintTargetToStopPlan + t->hintTargetToExitControlTower,
      3 * 999);
}

TEST_F(ControlTower, TargetsThatMeetInOneFrameGoInStopThePlaneAndComeOut) {
  load(16);
  StopPlanFromTakeOff* t = tower();
  // Both later targets are pulled down to 1, the value the next hint gives the counter, so that
  // one frame meets all three.
  t->hintTargetToStopPlan = 1;
  t->hintTargetToExitControlTower = 1;
  hint();
  EXPECT_EQ(t->hintTargetToEnterControlTower, 999);
  EXPECT_EQ(t->hintTargetToStopPlan, 999);
  EXPECT_EQ(t->hintTargetToExitControlTower, 999);
  // Both moves were booked 2 s on, in order: the later, the way out, wins.
  ASSERT_TRUE(until([&] { return at(t->controlTowerExitTarget); }, 3));
  EXPECT_FLOAT_EQ(far_clip(), StopPlanFromTakeOff::kOutsideClip);
}

TEST_F(ControlTower, TheTowerIsOffInOtherLevels) {
  load(15);
  EXPECT_FALSE(tower()->game_object().active_self());
}

}  // namespace
