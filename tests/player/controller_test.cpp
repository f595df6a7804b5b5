// The hero's controller driven through the sticks: locomotion parameters,
// camera-relative facing, the fire stick and the control switches.
#include <cmath>

#include "hero_fixture.h"

namespace {

using vtest::HeroTest;

struct StickCase {
  const char* what;
  float x, y;
  float runThreshold;
  float translate;
  int state;
};

TEST_F(HeroTest, MoveStickMapsToTranslateAndState) {
  spawn();
  const StickCase cases[] = {
      {"both axes inside the dead zone", 0.15f, 0.1f, 0.7f, 0, 0},
      {"one axis out of the dead zone keeps both", 0.19f, 0.5f, 0.7f,
       6 * std::sqrt(0.19f * 0.19f + 0.25f), 0},
      {"short push turns but does not walk", 0.25f, 0, 0.7f, 0, 0},
      {"walk below the run threshold", 0.5f, 0, 0.7f, 3.0f, 0},
      {"run above the threshold", 0.8f, 0, 0.7f, 4.8f, 1},
      {"full diagonal is capped at 5.9", 0.7071f, 0.7071f, 0.7f, 5.9f, 1},
      {"full length does not exceed a threshold of 1", 1.0f, 0, 1.0f, 5.9f, 0},
      {"released stick", 0, 0, 0.7f, 0, 0},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.what);
    controller->runThreshold = c.runThreshold;
    move(c.x, c.y);
    EXPECT_NEAR(anim->get_float("Translate"), c.translate, 1e-3f);
    EXPECT_EQ(anim->get_integer("State"), c.state);
  }
}

TEST_F(HeroTest, RunningMovesTheHeroByRootMotionOnly) {
  spawn();
  engine::Vec3 start = hero->transform().position();
  move(0, 1, 60);
  engine::Vec3 ran = hero->transform().position() - start;
  // Facing forward with the rig's camera looking along +Z, "Translate" 5.9 m/s.
  EXPECT_GT(ran.z, 4.5f);
  EXPECT_NEAR(ran.x, 0, 1e-3f);
  move(0, 0, 30);
  engine::Vec3 rest = hero->transform().position();
  frames(30);
  EXPECT_EQ(hero->transform().position(), rest);
}

struct FacingCase {
  const char* what;
  float cameraYaw;
  float x, y;
  float heroYaw;
};

TEST_F(HeroTest, FacingFollowsTheStickAsSeenFromTheCamera) {
  spawn();
  auto* pivot = world.find_with_tag("CameraPivot");
  ASSERT_NE(pivot, nullptr);
  const FacingCase cases[] = {
      {"stick up, camera ahead", 0, 0, 1, 0},
      {"stick right, camera ahead", 0, 1, 0, 90},
      {"stick up, camera turned right", 90, 0, 1, 90},
      {"stick up, camera looking back", 180, 0, 1, 180},
      {"stick left, camera turned right", 90, -1, 0, 0},
  };
  for (const FacingCase& c : cases) {
    SCOPED_TRACE(c.what);
    pivot->transform().set_euler_angles({0, c.cameraYaw, 0});
    move(c.x, c.y);
    EXPECT_NEAR(engine::mathf::delta_angle(yaw(), c.heroYaw), 0, 0.5f);
  }
  // Let go: the hero keeps his facing.
  move(0, 0, 5);
  EXPECT_NEAR(engine::mathf::delta_angle(yaw(), 0), 0, 0.5f);
}

TEST_F(HeroTest, FiringFacesTheFireStickNotTheMoveStick) {
  spawn();
  driver().stick("move", {0, 1});
  fire(1, 0, 2);
  EXPECT_NEAR(engine::mathf::delta_angle(yaw(), 90), 0, 0.5f);
  // The move stick still drives the locomotion.
  EXPECT_NEAR(anim->get_float("Translate"), 5.9f, 1e-3f);
}

TEST_F(HeroTest, YawOffsetIsAddedOnceWhileTheUpdateSitsOut) {
  spawn();
  controller->joyStickOffset = 30;
  move(0, 1);
  EXPECT_NEAR(engine::mathf::delta_angle(yaw(), 30), 0, 0.5f);
  // While an attack runs the update returns early and the facing routine
  // keeps stepping on its own: the hero must hold the offset, not spin.
  controller->UpdateAttackStateMachine(true);
  frames(20);
  EXPECT_NEAR(engine::mathf::delta_angle(yaw(), 30), 0, 0.5f);
}

TEST_F(HeroTest, FireStickRunsTheGunOncePerPressAndEveryFrame) {
  spawn(5);
  auto* gun = controller->fireController.get();
  fire(0.9f, 0);
  EXPECT_TRUE(controller->gun->active_self());
  EXPECT_TRUE(anim->get_bool("fire"));
  EXPECT_TRUE(Constants::isGunStraight) << "Delay on the first frame of the press";
  EXPECT_TRUE(Constants::playerHasGun);
  EXPECT_TRUE(controller->is_firing);

  // Held: no second Delay, but the gun is asked for a shot every frame.
  Constants::isGunStraight = false;
  float reload = gun->gunReload;
  frames(2);
  EXPECT_FALSE(Constants::isGunStraight);
  EXPECT_NEAR(gun->gunReload - reload, 2 * world.time().delta_time(), 1e-5f);

  // Inside the dead zone he stops firing, yet the gun stays in hand until
  // the stick reads exactly centred.
  fire(0.1f, 0.1f);
  EXPECT_FALSE(controller->is_firing);
  EXPECT_FALSE(Constants::playerHasGun);
  EXPECT_TRUE(controller->gun->active_self());
  EXPECT_TRUE(anim->get_bool("fire"));
  reload = gun->gunReload;
  frames(2);
  EXPECT_EQ(gun->gunReload, reload);

  releaseFire();
  EXPECT_FALSE(controller->gun->active_self());
  EXPECT_FALSE(anim->get_bool("fire"));
  EXPECT_TRUE(controller->firingSound->mute);

  // A new press runs Delay again.
  fire(0, -1);
  EXPECT_TRUE(Constants::isGunStraight);
}

TEST_F(HeroTest, FlameGunBurnsEveryFrameAndNeverStraightensTheGun) {
  spawn(5);
  controller->hasFireThrower = true;
  auto* flame = controller->fireThrower.get();
  fire(0, 1);
  EXPECT_TRUE(controller->fireGun->active_self());
  EXPECT_TRUE(flame->fire->active_self());
  flame->fire->set_active(false);
  frames(1);
  EXPECT_TRUE(flame->fire->active_self()) << "the flame is switched on every frame";
  EXPECT_FALSE(Constants::isGunStraight);
  EXPECT_EQ(controller->fireController->gunReload, 0);

  fire(0.05f, 0);
  EXPECT_FALSE(controller->isThrowingFire);
  EXPECT_FALSE(flame->fire->active_self());
  EXPECT_FALSE(controller->fireGun->active_self());
}

struct LevelCase {
  int level;
  bool fireStickShown;
};

class HeroOnLevel : public HeroTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(HeroOnLevel, FireStickAndGunAreHiddenUpToLevelFour) {
  spawn(GetParam().level);
  EXPECT_EQ(fireStick->active_self(), GetParam().fireStickShown);
  EXPECT_FALSE(controller->gun->active_self());
  // A hidden stick reads centred, so pushing it fires nothing.
  fire(1, 0);
  EXPECT_EQ(controller->is_firing, GetParam().fireStickShown);
  EXPECT_EQ(controller->gun->active_self(), GetParam().fireStickShown);
}

INSTANTIATE_TEST_SUITE_P(Levels, HeroOnLevel,
                         ::testing::Values(LevelCase{1, false}, LevelCase{4, false},
                                           LevelCase{5, true}, LevelCase{12, true}));

TEST_F(HeroTest, ControlSwitchesGateTheSticks) {
  spawn(5);
  // Jammed: the hero stands and keeps facing, but can still fire.
  controller->JamJoystick = true;
  driver().stick("move", {1, 0});
  fire(0, 1, 2);
  EXPECT_EQ(anim->get_float("Translate"), 0);
  EXPECT_EQ(anim->get_integer("State"), 0);
  EXPECT_TRUE(controller->is_firing);
  releaseFire();

  // Disabled: neither stick does anything; a held fire stick clears the flags.
  controller->DisableControls();
  EXPECT_FALSE(Constants::enableControls);
  fire(0, 1, 2);
  EXPECT_FALSE(controller->is_firing);
  EXPECT_FALSE(Constants::is_playerFiring);
  EXPECT_EQ(anim->get_float("Translate"), 0);

  controller->EnableControls();
  frames(1);
  EXPECT_TRUE(controller->is_firing);
  EXPECT_NEAR(anim->get_float("Translate"), 5.9f, 1e-3f);

  // Revival gives the stick back; the stop of a scripted sequence jams it.
  controller->StopPlayerAnim();
  EXPECT_EQ(anim->get_float("Translate"), 0);
  frames(1);
  EXPECT_EQ(anim->get_float("Translate"), 0);
  controller->ReLivePlayerAnim();
  frames(1);
  EXPECT_NEAR(anim->get_float("Translate"), 5.9f, 1e-3f);
}

TEST_F(HeroTest, DeadHeroIgnoresTheSticks) {
  spawn();
  controller->isDead = true;
  move(1, 0, 3);
  EXPECT_EQ(anim->get_float("Translate"), 0);
  EXPECT_NEAR(yaw(), 0, 1e-3f);
}

TEST_F(HeroTest, StartClearsRunFlagsLeftByAnEarlierLevel) {
  // A death mid-climb, mid-sneak, torch in hand, firing and mid-swing.
  Constants::isHangingWithObject = true;
  Constants::isladder = true;
  Constants::sneakMode = 1;
  Constants::isTourchUsing = true;
  Constants::is_playerFiring = true;
  Constants::playerHasGun = true;
  Constants::is_attacking = true;
  Constants::isAttackStart = true;
  Constants::AttackEnabled = false;
  spawn();
  EXPECT_FALSE(Constants::isHangingWithObject);
  EXPECT_FALSE(Constants::isladder);
  EXPECT_EQ(Constants::sneakMode, 0);
  EXPECT_FALSE(Constants::isTourchUsing);
  EXPECT_FALSE(Constants::is_playerFiring);
  EXPECT_FALSE(Constants::playerHasGun);
  EXPECT_FALSE(Constants::is_attacking);
  EXPECT_FALSE(Constants::isAttackStart);
  EXPECT_TRUE(Constants::AttackEnabled);
  // And he walks: a leftover hanging flag would hand the stick to the climb.
  move(0, 1);
  EXPECT_GT(anim->get_float("Translate"), 5);
}

TEST_F(HeroTest, IdleVariationNeverRepeats) {
  spawn();
  int last = controller->lastAnim;
  for (int i = 0; i < 60; ++i) {
    controller->ChangeIdelAnim();
    int now = anim->get_integer("idleAnim");
    EXPECT_GE(now, 1);
    EXPECT_LE(now, 3);
    EXPECT_NE(now, last);
    last = now;
  }
  seconds(0.5);
  EXPECT_EQ(anim->get_integer("idleAnim"), 0) << "Reset puts the idle back";
}

}  // namespace
