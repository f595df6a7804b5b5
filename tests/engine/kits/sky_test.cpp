// The sky's time line: an hour held in 0..24 that runs by itself only while
// its update is on.
#include "engine/kits/sky.h"

#include <gtest/gtest.h>

#include "tests/support/scene_fixture.h"

namespace {

class SkyTest : public vtest::SceneTest {};

TEST_F(SkyTest, TheHourStaysWhereSetWithoutSpeed) {
  auto* sky = make("Sky")->add<engine::SkyManager>();
  sky->set_timeline(20);
  seconds(1);
  EXPECT_FLOAT_EQ(sky->timeline(), 20);
}

TEST_F(SkyTest, TheDayRunsWhileTheUpdateIsOnAndWrapsAtMidnight) {
  auto* sky = make("Sky")->add<engine::SkyManager>();
  sky->set_timeline(23.5f);
  sky->hours_per_second = 1;
  seconds(1);
  // 23.5 plus one hour is 24.5, which wraps to 0.5; the tolerance leaves room for the time being
  // added up frame by frame.
  EXPECT_NEAR(sky->timeline(), 0.5f, 0.05f);
  sky->set_update_enabled(false);
  const float held = sky->timeline();
  seconds(1);
  EXPECT_FLOAT_EQ(sky->timeline(), held);
}

TEST_F(SkyTest, HoursOutsideTheDayWrapIntoIt) {
  auto* sky = make("Sky")->add<engine::SkyManager>();
  // 24 is kept as it is and not turned into 0; only hours beyond it wrap. So 25 gives 1, -1 gives
  // 23, and 48.5 loses two whole days to give 0.5.
  struct Case {
    float in, out;
  } cases[] = {{0, 0}, {24, 24}, {25, 1}, {-1, 23}, {48.5f, 0.5f}};
  for (const Case& c : cases) {
    sky->set_timeline(c.in);
    EXPECT_FLOAT_EQ(sky->timeline(), c.out) << c.in;
  }
}

}  // namespace
