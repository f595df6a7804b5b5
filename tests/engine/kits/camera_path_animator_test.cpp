// The camera path animator: an even-speed flight through its points over its
// time, started and finished events once per play, plays when switched on,
// and holds while the game is paused.
#include <gtest/gtest.h>

#include "engine/kits/camera_path_animator.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Vec3;

class CameraPathTest : public vtest::SceneTest {
 protected:
  // An L-shaped path: 6 m along x, then 4 m along z, flown in 5 s.
  engine::CameraPathAnimator* path(bool active) {
    engine::GameObject* holder = make("CarPath");
    holder->set_active(false);
    auto* p = holder->add<engine::CameraPathAnimator>();
    p->points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}};
    p->duration = 5;
    p->target = car = make("Car");
    p->on_started.add([this] { ++started; });
    p->on_finished.add([this] { ++finished; });
    holder->set_active(active);
    return p;
  }
  engine::GameObject* car = nullptr;
  int started = 0, finished = 0;
};

TEST_F(CameraPathTest, SwitchedOnItFliesItsTargetAtAnEvenSpeedAndSaysSoOnce) {
  engine::CameraPathAnimator* p = path(true);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(p->is_playing());
  seconds(2.5);  // half the time: half of the 10 m, 1 m short of the corner
  EXPECT_LT(engine::distance(car->transform().position(), {5, 0, 0}), 0.05f);
  seconds(1.5);  // 8 m: 2 m past the corner
  EXPECT_LT(engine::distance(car->transform().position(), {6, 0, 2}), 0.05f);
  EXPECT_EQ(finished, 0);
  seconds(1.1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(p->is_playing());
  EXPECT_LT(engine::distance(car->transform().position(), {6, 0, 4}), 1e-4f);
  seconds(2);
  EXPECT_EQ(finished, 1) << "one finished event per play";
  EXPECT_EQ(started, 1);
}

TEST_F(CameraPathTest, HoldsWhilePausedAndAPathWithoutLengthEndsAtOnce) {
  engine::CameraPathAnimator* p = path(false);
  EXPECT_EQ(started, 0) << "nothing plays while the path is off";
  p->play_on_enable = false;
  p->game_object().set_active(true);
  EXPECT_EQ(started, 0) << "nor when it is switched on without playing by itself";
  p->play();
  seconds(1);
  world.time().set_time_scale(0);
  const Vec3 held = car->transform().position();
  seconds(3);
  EXPECT_EQ(car->transform().position(), held);
  world.time().set_time_scale(1);
  seconds(4.1);
  EXPECT_EQ(finished, 1);

  p->points = {{1, 2, 3}};
  p->play();
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(car->transform().position(), Vec3(1, 2, 3));
}

}  // namespace
