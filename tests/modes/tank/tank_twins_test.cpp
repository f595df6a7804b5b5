// The earlier vehicle and loader twins: the tracks drive their own side's
// wheels, and the loader's switch picks the one- or two-stick scheme.
#include <gtest/gtest.h>

#include "modes/tank/control_schemes.h"
#include "modes/tank/player_attributes_loader.h"
#include "modes/tank/player_controller_old.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "modes/tank/tank_controller.h"
#include "tests/modes/tank/tank_fixture.h"

namespace {

// Checks the torques a TankController gives its six wheel colliders and the stick scheme that
// PlayerAttributesLoader turns on. The first test builds its vehicle by hand, gives an order, runs
// one physics step and reads the wheels; the second loads the level and lends the loader the ships
// of its PlayerController_old. In both, the fields are filled in before the first frame runs.
class TankTwins : public vtest::TankLevelTest {};

TEST_F(TankTwins, TheEarlierVehicleDrivesEachSidesWheelsWithItsOwnTrack) {
  engine::GameObject* g = make("OldTank");
  g->set_tag("PlayerTank");
  auto* old = g->add<TankController>();
  std::vector<engine::WheelCollider*> left, right;
  for (int i = 0; i < 3; ++i) {
    left.push_back(world.create("L", &g->transform())->add<engine::WheelCollider>());
    right.push_back(world.create("R", &g->transform())->add<engine::WheelCollider>());
  }
  old->leftFront = left[0];
  old->leftMiddle = left[1];
  old->leftBack = left[2];
  old->rightFront = right[0];
  old->rightMiddle = right[1];
  old->rightBack = right[2];
  frames(1);
  // Two thirds of 500 is 333.33, the size of the torque that backing up puts on the right wheels
  // below, there with a minus sign.
  EXPECT_NEAR(old->backwardTorque, 500.0f * 2 / 3, 1e-3f);
  old->moveLeft();
  steps(1);
  for (auto* w : left) EXPECT_FLOAT_EQ(w->motor_torque, -500);
  for (auto* w : right) EXPECT_FLOAT_EQ(w->motor_torque, 577.5f);
  for (auto* w : left) EXPECT_EQ(w->brake_torque, 0);
  old->moveBackward();
  steps(1);
  for (auto* w : right) EXPECT_NEAR(w->motor_torque, -1000.0f / 3, 1e-3f);
  // Untagged, it drives nothing.
  g->set_tag("Untagged");
  // The order comes after the tag is gone, so the wheels must keep the -333.33 of the last tagged
  // step, not fall to zero.
  old->moveForward();
  steps(1);
  for (auto* w : right) EXPECT_NEAR(w->motor_torque, -1000.0f / 3, 1e-3f);
}

TEST_F(TankTwins, TheLoaderTwinSwitchesToTheStickTheStaticSwitchAsksFor) {
  load();
  for (bool single : {true, false}) {
    SCOPED_TRACE(single);
    PlayerAttributesLoader::isSingleJoystick = single;
    engine::GameObject* holder = make("Loader");
    // The loader stays off until its ship list and both stick objects are set, so it wakes with
    // everything in place.
    holder->set_active(false);
    auto* loader = holder->add<PlayerAttributesLoader>();
    for (const auto& s : world.find_object_of_type<PlayerController_old>()->PlayerShips)
      loader->Ships.emplace_back(&s->game_object());
    loader->SingleJoystick = make("One");
    loader->DoubleJoystick = make("Two");
    holder->set_active(true);
    frames(1);
    ASSERT_TRUE(loader->ship);
    EXPECT_EQ(loader->ship->name(), "Tank12");
    EXPECT_EQ(loader->ship->get<SingleJoyStickController>()->enabled(), single);
    EXPECT_EQ(loader->ship->get<DoubleJoyStickController>()->enabled(), !single);
    EXPECT_EQ(loader->SingleJoystick->active_self(), single);
    EXPECT_EQ(loader->DoubleJoystick->active_self(), !single);
  }
}

}  // namespace
