// The run's stopwatch counts the frame loop's real seconds: the same in every
// run of the same frames, through the game's pause, and 0 until started.
#include "engine/scene/run_stopwatch.h"

#include <gtest/gtest.h>

#include "tests/support/scene_fixture.h"

namespace {

class RunStopwatchTest : public vtest::SceneTest {};

TEST_F(RunStopwatchTest, NeverStartedReadsZeroHoweverLongTheRunGoes) {
  engine::RunStopwatch watch(world.time());
  seconds(3);
  EXPECT_EQ(watch.seconds(), 0.0);
  watch.stop();
  EXPECT_EQ(watch.seconds(), 0.0);
}

TEST_F(RunStopwatchTest, CountsFramesFromRestartAndHoldsAfterStop) {
  engine::RunStopwatch watch(world.time());
  seconds(1);
  watch.restart();
  frames(150);
  EXPECT_NEAR(watch.seconds(), 2.5, 1e-9);
  watch.stop();
  frames(60);
  EXPECT_NEAR(watch.seconds(), 2.5, 1e-9);
  EXPECT_FALSE(watch.running());
  watch.restart();  // from 0 again
  frames(30);
  EXPECT_NEAR(watch.seconds(), 0.5, 1e-9);
  watch.reset();
  EXPECT_EQ(watch.seconds(), 0.0);
}

TEST_F(RunStopwatchTest, RunsOnWhileTheGameIsPaused) {
  engine::RunStopwatch watch(world.time());
  watch.restart();
  world.time().set_time_scale(0);
  frames(60);
  world.time().set_time_scale(1);
  frames(60);
  EXPECT_NEAR(watch.seconds(), 2.0, 1e-9);
}

}  // namespace
