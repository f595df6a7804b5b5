// The wave level's plane and helicopter: where each opens fire, a plane's
// limited burst, the banking turn of a StraightToLeft pass, the swaying
// passes, the spinning pass, a pass flown again, and the random pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/scene/world.h"
#include "modes/wave/generic_cannon_script.h"
#include "modes/wave/generic_movement_script.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

using Pattern = GenericMovementScript::MovementType;

// Flies the wave level's aircraft through their movement patterns and checks where they fire, how
// often, and how they turn. A test holds the wave, fetches an aircraft by name, sets its fields
// before startMovement, which may replace some of them, and then steps frames until the awaited
// state shows. Shots are seen in three ways: the plane's shot count falling, the gunner's hit flag
// rising, or the muzzle flash coming on.
class WaveAircraft : public vtest::WaveLevelTest {
 protected:
  // Takes the first aircraft of that name in the spawner's list, passing over null entries, and
  // switches it on. An unknown name is recorded as a failure and gives null.
  GenericMovementScript* flight(const std::string& name) {
    for (const auto& a : spawner()->aircraft)
      if (a && a->game_object().name() == name) {
        a->game_object().set_active(true);
        return a.get();
      }
    ADD_FAILURE() << name;
    return nullptr;
  }
  // Only the z axis counts, so height and sideways offset do not change the result.
  float depth(const GenericMovementScript& a) {
    return std::fabs(a.transform().position().z - gunner()->transform().position().z);
  }
  // Steps `s` seconds and counts the aircraft gun's shots by its muzzle flashes.
  int shots_in(GenericMovementScript& a, double s) {
    engine::GameObject& flash = *a.cannon->Muzzle;
    int shots = 0;
    bool was = flash.active_self();
    for (int f = 0; f < static_cast<int>(s * 60); ++f) {
      frames(1);
      // Counts only the change from off to on: off, on, on, off, on makes two shots. The flash has
      // to go dark between shots for each to be counted.
      shots += flash.active_self() && !was;
      was = flash.active_self();
    }
    return shots;
  }
};

TEST_F(WaveAircraft, AStraightPlaneOpensFireAtADepthOf80WhateverItsSidewaysDistance) {
  hold_the_wave();
  GenericMovementScript* plane = flight("Plane");
  // A point 150 aside and 80 deep is 170 away in a straight line, so starting this far to the side
  // tells a depth check from a distance check.
  plane->transform().set_position({150, 30, 300});
  plane->fireDistance = 20;  // a plane always gets 80
  plane->startMovement();
  EXPECT_EQ(plane->fireDistance, 80);
  GenericCannonScript* gun = plane->cannon.get();
  const int shots = gun->planeMgShots;
  // A depth is never negative, so -1 can stand for "not fired yet" in the wait below.
  float opened_at = -1;
  ASSERT_TRUE(until(
      [&] {
        if (gun->planeMgShots < shots) opened_at = depth(*plane);
        return opened_at >= 0;
      },
      20));
  EXPECT_LE(opened_at, 80);
  // The margin is the flight of a thirtieth of a second: at a speed of 30 the first shot would
  // have to come between 79 and 80.
  EXPECT_GT(opened_at, 80 - plane->movementSpeed / 30) << "within a frame's flight";
}

TEST_F(WaveAircraft, AHelicopterFlyingStraightKeepsItsOwnFiringDistance) {
  hold_the_wave();
  GenericMovementScript* copter = flight("Helicopter");
  // Set by hand, because this helicopter circles when no pattern is chosen, as the circling test
  // relies on.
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
  // Calls planeFire once, then watches the shot count for 60 frames and notes the time of each
  // drop. The check comes before the frame is stepped, so a shot fired within the call itself is
  // noted at time 0.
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
  // Three shots have two gaps of 0.2 s between them, hence 0.4 s from first to last, give or take
  // a frame.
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
  // The turn is read 1.1 s after it began, when it must be complete. A second bank would carry the
  // angle past 15, which the later reading rules out.
  EXPECT_NEAR(banked.y, 15, 0.1);
  EXPECT_NEAR(banked.z, 15, 0.1);
  const engine::Vec3 before = plane->transform().position();
  seconds(2);
  EXPECT_NEAR(plane->transform().euler_angles().y, 15, 0.1) << "it banks only once";
  const engine::Vec3 flown = plane->transform().position() - before;
  // This is the straight line between the two positions, so a plane still curving would fall short
  // of speed times two seconds.
  EXPECT_NEAR(flown.length(), 2 * plane->movementSpeed, 1) << "and flies on along its new heading";
}

TEST_F(WaveAircraft, ACirclingHelicopterClosesInThenFiresWhileItCircles) {
  hold_the_wave();
  GenericMovementScript* copter = flight("Helicopter");
  copter->startMovement();
  // The first hit marks the moment the helicopter has closed in; the distance taken then is what
  // the circle is compared with three seconds later.
  ASSERT_TRUE(until([&] { return gunner()->isHitSpriteAnimating; }, 40));
  const float closed =
      engine::distance(copter->transform().position(), gunner()->transform().position());
  EXPECT_LE(closed, copter->copterStopDistance);
  seconds(3);
  EXPECT_NEAR(engine::distance(copter->transform().position(), gunner()->transform().position()),
              closed, 0.5f)
      << "circling at the same distance";
}

TEST_F(WaveAircraft, ASwayingPlaneRocksItsBodyThereAndBackWhileItFliesAndFires) {
  struct Case {
    Pattern pattern;
    bool upDown;
  };
  for (Case c : {Case{Pattern::UpDown, true}, Case{Pattern::LeftRight, false}}) {
    SCOPED_TRACE(c.upDown);
    hold_the_wave();
    GenericMovementScript* plane = flight("Plane");
    plane->Movement = c.pattern;
    // Both offsets and both times are set alike, so only the pattern decides which axis sways. The
    // other axis is checked to stay at 0.
    plane->upDownOffset = plane->leftRightOffset = 3;
    plane->upDownTime = plane->leftRightTime = 1;
    engine::Transform& body = plane->jetBody->transform();
    auto swayed = [&] {
      const engine::Vec3 p = body.local_position();
      return c.upDown ? p.y : p.x;
    };
    auto still = [&] {
      const engine::Vec3 p = body.local_position();
      return c.upDown ? p.x : p.y;
    };
    const float rest = swayed();
    const engine::Vec3 started = plane->transform().position();
    const double began = now();
    plane->startMovement();
    frames(15);
    // A quarter of the way in, the usual ease-in-back curve stands near -0.064, which times 3 puts
    // the body about 0.19 below its rest.
    EXPECT_LT(swayed(), rest) << "an ease-in-back swing first draws back";
    // 15 frames and 0.75 s add up to the one second of a swing, so the body is at its far end. The
    // readings at 2 s and 3 s then find it back and out again.
    seconds(0.75);
    EXPECT_NEAR(swayed(), rest + 3, 0.1) << "out in its sway time";
    seconds(1);
    EXPECT_NEAR(swayed(), rest, 0.1) << "and back";
    seconds(1);
    EXPECT_NEAR(swayed(), rest + 3, 0.1) << "and out again";
    EXPECT_NEAR(still(), 0, 1e-4);
    // The sway lives in the body's local position, so the plane's own transform should cover just
    // speed times time.
    EXPECT_NEAR(engine::distance(plane->transform().position(), started),
                plane->movementSpeed * (now() - began), plane->movementSpeed / 30)
        << "flying on at its speed meanwhile";
    const int left = plane->cannon->planeMgShots;
    ASSERT_TRUE(until([&] { return plane->cannon->planeMgShots < left; }, 20))
        << "it fires like a straight pass";
    EXPECT_LE(depth(*plane), 80);
  }
}

TEST_F(WaveAircraft, ASpinningPlaneFiresItsMachineGunWhileItCirclesTheGunnerThenFliesOff) {
  hold_the_wave();
  GenericMovementScript* plane = flight("Plane");
  plane->Movement = Pattern::PlaneRotate;
  plane->fireDistance = 60;  // a spinning plane keeps its own
  // A rocket gun is chosen on purpose: the spin has to fire the machine gun whatever the type
  // says.
  plane->cannon->Gun = GenericCannonScript::GunType::Rocket;
  plane->startMovement();
  EXPECT_EQ(plane->fireDistance, 60);
  EXPECT_GE(plane->spinTime, GenericMovementScript::MIN_SPIN_TIME);
  EXPECT_LE(plane->spinTime, GenericMovementScript::MAX_SPIN_TIME);
  const engine::Vec3 g = gunner()->transform().position();
  auto range = [&] { return engine::distance(plane->transform().position(), g); };
  // The timer leaves zero when the spin begins, so the range is read at the start of the circle.
  ASSERT_TRUE(until([&] { return plane->rotationTimer > 0; }, 20));
  EXPECT_LE(range(), 60 + 1);
  EXPECT_GT(range(), 60 - 1) << "it spins from where it reached its firing distance";
  const float opened_at = range();
  auto bearing = [&] {
    const engine::Vec3 at = plane->transform().position();
    return std::atan2(at.z - g.z, at.x - g.x) * 57.29578f;
  };
  const float b0 = bearing();
  const int shots = shots_in(*plane, 2);
  // Two seconds at 0.2 s a shot is ten; one either way allows for where the window falls between
  // shots.
  EXPECT_GE(shots, 9) << "the helicopter's machine gun at 0.2 s, rocket or not";
  EXPECT_LE(shots, 11);
  EXPECT_EQ(plane->cannon->planeMgShots, 3) << "not the plane's limited burst";
  // The remainder folds the difference into -180 to 180, so a step across the seam from 170 to
  // -130 reads 60, not -300. The absolute value accepts either direction of turn.
  EXPECT_NEAR(std::fabs(std::remainder(bearing() - b0, 360.0f)), 60, 2)
      << "30 degrees a second about the gunner";
  EXPECT_NEAR(range(), opened_at - 1, 0.05) << "closing in by half a metre a second";
  const engine::Vec3 at = plane->transform().position();
  // Yaw and bearing must cancel out to a whole turn: at a bearing of 90 the yaw is 270.
  EXPECT_NEAR(std::remainder(
                  plane->transform().euler_angles().y + std::atan2(at.z, at.x) * 57.29578f, 360.0f),
              0, 0.5)
      << "its heading follows its own bearing from the world's origin";

  ASSERT_TRUE(until([&] { return plane->rotationTimer >= plane->spinTime; }, 10));
  frames(2);
  EXPECT_EQ(shots_in(*plane, 1), 0) << "the guns stop with the spin";
  const engine::Vec3 before = plane->transform().position();
  const engine::Vec3 heading = plane->transform().forward();
  seconds(1);
  const engine::Vec3 flown = plane->transform().position() - before;
  EXPECT_NEAR(flown.length(), plane->movementSpeed, 1);
  EXPECT_NEAR(engine::dot(flown.normalized(), heading), 1, 1e-3) << "straight ahead";
}

TEST_F(WaveAircraft, APlaneFliesASecondPassOnlyAfterItsSettingsAreReset) {
  struct Case {
    bool reset;
    int shots;
  };
  for (Case c : {Case{true, 3}, Case{false, 0}}) {
    SCOPED_TRACE(c.reset);
    hold_the_wave();
    GenericMovementScript* plane = flight("Plane");
    const engine::Vec3 start = plane->transform().position();
    plane->startMovement();
    EXPECT_EQ(shots_in(*plane, 8), 3) << "the first pass";
    plane->transform().set_position(start);
    // Facing the wrong way makes the turn back towards the gunner visible after a reset.
    plane->transform().set_euler_angles({0, 90, 0});  // turned away
    if (c.reset) plane->resetWrapSettings();
    // The gun is reloaded in both cases, so the zero shots of the second one come from the
    // movement settings and not from an empty gun.
    plane->cannon->resetCannon();
    if (c.reset) {
      EXPECT_EQ(plane->currentDistance, depth(*plane)) << "measured afresh";
      EXPECT_EQ(plane->copterStopDistance, 9999);
      EXPECT_FALSE(plane->hasRotated);
      EXPECT_EQ(plane->rotationTimer, 0);
      engine::Vec3 to = gunner()->transform().position() - start;
      to.y = 0;
      // A dot product above 0.9999 allows less than one degree between the two headings.
      EXPECT_GT(engine::dot(plane->transform().forward(), to.normalized()), 0.9999f)
          << "facing the gunner again";
    }
    EXPECT_EQ(shots_in(*plane, 8), c.shots);
  }
}

TEST_F(WaveAircraft, AResetHelicopterOpensFireAtOnceOnItsNextCircle) {
  hold_the_wave();
  GenericMovementScript* copter = flight("Helicopter");
  copter->resetMovement();
  EXPECT_EQ(copter->copterStopDistance, 9999);
  const float range =
      engine::distance(copter->transform().position(), gunner()->transform().position());
  // Makes sure the shot below is not explained by the helicopter simply being near: with a stop
  // distance of 9999 it counts as arrived from here.
  ASSERT_GT(range, 100);
  copter->startMovement();
  frames(1);
  EXPECT_TRUE(gunner()->isHitSpriteAnimating) << "fired from " << range << " m";
}

TEST_F(WaveAircraft, ARandomPatternIsMostlyASpinAndNeverStraightOrACircle) {
  hold_the_wave();
  std::map<Pattern, int> drawn;
  for (int n = 0; n < 2000; ++n) ++drawn[GenericMovementScript::getRandomMovement()];
  // Asks with count, since indexing the map would add the missing pattern as an entry.
  EXPECT_EQ(drawn.count(Pattern::Straight), 0u);
  EXPECT_EQ(drawn.count(Pattern::Helicopter_Circle), 0u);
  // The spread of 2000 draws at six in ten is about 22, so 90 is some four times that; at one in
  // ten it is about 13, against a margin of 45.
  EXPECT_NEAR(drawn[Pattern::PlaneRotate], 1200, 90) << "six in ten";
  for (Pattern p :
       {Pattern::LeftRight, Pattern::StraightToLeft, Pattern::UpDown, Pattern::StraightToRight})
    EXPECT_NEAR(drawn[p], 200, 45) << static_cast<int>(p) << ": one in ten";
}

}  // namespace
