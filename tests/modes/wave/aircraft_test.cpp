// The wave level's plane and helicopter: where each opens fire, a plane's
// limited burst, and the banking turn of a StraightToLeft pass.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"
#include "modes/wave/generic_cannon_script.h"
#include "modes/wave/generic_movement_script.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

using Pattern = GenericMovementScript::MovementType;

class WaveAircraft : public vtest::WaveLevelTest {
 protected:
  GenericMovementScript* flight(const std::string& name) {
    for (const auto& a : spawner()->aircraft)
      if (a && a->game_object().name() == name) {
        a->game_object().set_active(true);
        return a.get();
      }
    ADD_FAILURE() << name;
    return nullptr;
  }
  float depth(const GenericMovementScript& a) {
    return std::fabs(a.transform().position().z - gunner()->transform().position().z);
  }
};

TEST_F(WaveAircraft, AStraightPlaneOpensFireAtADepthOf80WhateverItsSidewaysDistance) {
  hold_the_wave();
  GenericMovementScript* plane = flight("Plane");
  plane->transform().set_position({150, 30, 300});
  plane->fireDistance = 20;  // a plane always gets 80
  plane->startMovement();
  EXPECT_EQ(plane->fireDistance, 80);
  GenericCannonScript* gun = plane->cannon.get();
  const int shots = gun->planeMgShots;
  float opened_at = -1;
  ASSERT_TRUE(until(
      [&] {
        if (gun->planeMgShots < shots) opened_at = depth(*plane);
        return opened_at >= 0;
      },
      20));
  EXPECT_LE(opened_at, 80);
  EXPECT_GT(opened_at, 80 - plane->movementSpeed / 30) << "within a frame's flight";
}

TEST_F(WaveAircraft, AHelicopterFlyingStraightKeepsItsOwnFiringDistance) {
  hold_the_wave();
  GenericMovementScript* copter = flight("Helicopter");
  copter->Movement = Pattern::Straight;
  copter->fireDistance = 50;
  copter->startMovement();
  EXPECT_EQ(copter->fireDistance, 50);
}

TEST_F(WaveAircraft, APlanesBurstIsThreeHitsInFourTenthsOfASecondOncePerPass) {
  hold_the_wave();
  GenericMovementScript* plane = flight("Plane");
  GenericCannonScript* gun = plane->cannon.get();
  ASSERT_EQ(gun->planeMgShots, 3);
  ASSERT_NEAR(gun->fireRate, 0.2f, 1e-6);
  auto burst = [&] {
    std::vector<double> hits;
    int left = gun->planeMgShots;
    const double began = now();
    gun->planeFire(Pattern::Straight);
    for (int f = 0; f < 60; ++f) {
      if (gun->planeMgShots < left) {
        hits.push_back(now() - began);
        left = gun->planeMgShots;
        EXPECT_TRUE(gunner()->isHitSpriteAnimating);
      }
      frames(1);
    }
    return hits;
  };
  std::vector<double> first = burst();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NEAR(first.back() - first.front(), 0.4, 1.0 / 60 + 1e-6);
  EXPECT_TRUE(burst().empty()) << "no shots left without resetCannon";
  gun->resetCannon();
  EXPECT_EQ(burst().size(), 3u);
}

TEST_F(WaveAircraft, AStraightToLeftPlaneBanksOnceOnReachingItsFiringDistance) {
  hold_the_wave();
  GenericMovementScript* plane = flight("Plane");
  plane->Movement = Pattern::StraightToLeft;
  plane->startMovement();
  ASSERT_TRUE(until([&] { return plane->hasRotated; }, 20));
  EXPECT_LT(plane->currentDistance, plane->fireDistance);
  seconds(1.1);
  engine::Vec3 banked = plane->transform().euler_angles();
  EXPECT_NEAR(banked.y, 15, 0.1);
  EXPECT_NEAR(banked.z, 15, 0.1);
  const engine::Vec3 before = plane->transform().position();
  seconds(2);
  EXPECT_NEAR(plane->transform().euler_angles().y, 15, 0.1) << "it banks only once";
  const engine::Vec3 flown = plane->transform().position() - before;
  EXPECT_NEAR(flown.length(), 2 * plane->movementSpeed, 1) << "and flies on along its new heading";
}

TEST_F(WaveAircraft, ACirclingHelicopterClosesInThenFiresWhileItCircles) {
  hold_the_wave();
  GenericMovementScript* copter = flight("Helicopter");
  copter->startMovement();
  ASSERT_TRUE(until([&] { return gunner()->isHitSpriteAnimating; }, 40));
  const float closed =
      engine::distance(copter->transform().position(), gunner()->transform().position());
  EXPECT_LE(closed, copter->copterStopDistance);
  seconds(3);
  EXPECT_NEAR(engine::distance(copter->transform().position(), gunner()->transform().position()),
              closed, 0.5f)
      << "circling at the same distance";
}

}  // namespace
