// Ladders and pipes in "ActionYard": the grab snaps the hero to the
// climbable, the stick drives the climb, the volumes let him go.
#include <gtest/gtest.h>

#include "core/preference_manager.h"
#include "engine/physics/rigidbody.h"
#include "tests/player/action_yard_fixture.h"

namespace vtest {
namespace {

namespace rc = engine::RigidbodyConstraints;

// Puts the hero through grabbing, climbing and leaving a ladder and a pipe. Each test loads the
// yard, places him, grabs by button or by calling the receiver directly, then sets the stick and
// steps frames. The outcome is read back from the static flags in Constants, the animator's
// parameters and the body's constraints. Letting go has two stages: the hanging flag drops at
// once, while the ladder flag and the body's gravity are cleared about half a second later. Tests
// that look at the end state must therefore step past that gap.
class ClimbTest : public ActionYardTest {
 protected:
  // Walks (by placing) into the ladder's foot volume and grabs the ladder.
  void grabLadderAtFoot() {
    placeHero({0, 0, 1.2f});
    // A failed ASSERT returns from this helper alone: the press is skipped, but the calling test
    // runs on.
    ASSERT_TRUE(shown("LadderButton"));
    press("LadderButton");
  }
  // Returns false if he still hangs when the limit of 20 runs out; the stick is centred either
  // way.
  bool climbUntilOnLanding() {
    stick(0, 0.5f);
    bool done = until([&] { return !Constants::isHangingWithObject; }, 20);
    release();
    return done;
  }
};

TEST_F(ClimbTest, FootGrabSnapsToTheFootAnchorAndTheStickDrivesTheLadder) {
  load();
  grabLadderAtFoot();
  EXPECT_TRUE(Constants::isHangingWithObject);
  EXPECT_TRUE(Constants::isladder);
  EXPECT_NEAR(at().x, Layout::ladderFoot.x, 1e-3);
  EXPECT_NEAR(at().z, Layout::ladderFoot.z, 1e-3);
  EXPECT_TRUE(anim->get_bool("EnableLadderMovement"));
  EXPECT_FALSE(agent->enabled());

  struct Case {
    float stickY, speed;
    int constraints;
  };
  // Half a push climbs at 3. The 0.1 row runs second, so it also shows that the speed drops back
  // to 0.
  for (Case c : {Case{0.5f, 3, rc::FreezeRotation}, Case{0.1f, 0, 122}}) {
    SCOPED_TRACE(c.stickY);
    stick(0, c.stickY);
    frames(2);
    EXPECT_FLOAT_EQ(param("MoveWithLadder"), c.speed);
    EXPECT_EQ(body->constraints, c.constraints);
  }
}

TEST_F(ClimbTest, AtTheTopTheClimbOffPutsHimOnTheLandingAndAGrabThereTakesHimDown) {
  load();
  grabLadderAtFoot();
  const float startY = at().y;
  ASSERT_TRUE(climbUntilOnLanding());
  EXPECT_GT(at().y, startY + 2.5f);
  EXPECT_NEAR(at().y, Layout::landingHeight, 0.1);
  EXPECT_LT(at().z, 0) << "the landing lies toward world -z";
  // Outlasts the half second for which the ladder flag stays up after he lets go.
  seconds(0.6);
  EXPECT_FALSE(Constants::isladder);
  EXPECT_TRUE(agent->enabled());

  // From the landing the same button takes him back down.
  ASSERT_TRUE(shown("LadderButton"));
  press("LadderButton");
  EXPECT_EQ(state(), "LadderDown");
  EXPECT_NEAR(at().z, Layout::ladderTop.z, 0.05);
  // Brackets the moment the stick takes over on the way down: still off after 1.9 s, on by 2.05 s.
  seconds(1.9);
  EXPECT_FALSE(anim->get_bool("EnableLadderMovement"));
  seconds(0.15);
  EXPECT_TRUE(anim->get_bool("EnableLadderMovement"));
  stick(0, -0.5f);
  frames(2);
  EXPECT_FLOAT_EQ(param("MoveWithLadder"), -3);
  ASSERT_TRUE(until([&] { return !Constants::isHangingWithObject; }, 10));
  release();
  const double letGo = now();
  EXPECT_TRUE(Constants::isladder);
  ASSERT_TRUE(until([&] { return !Constants::isladder; }, 2));
  EXPECT_NEAR(now() - letGo, 0.5, 0.05);
  EXPECT_NEAR(at().y, 0, 0.15);
}

TEST_F(ClimbTest, AFailedGrabLeavesNoFlagSoTheOtherKindStillClimbsTheRightWay) {
  load();
  placeHero({-8, 0, 4});  // far from both
  // Both grabs must fail without a trace, since a leftover ladder flag would steer the pipe grab
  // that follows.
  receiver->startLadderClimbing();
  receiver->startClimbing();
  EXPECT_FALSE(Constants::isHangingWithObject);
  EXPECT_FALSE(Constants::isladder);
  EXPECT_FALSE(Constants::isPipeClimb);
  EXPECT_FALSE(Constants::is_onladderTop);

  // A pipe grab now climbs the pipe, not the ladder way.
  placeHero({Layout::pipeFoot.x, 0, 1.2f});
  receiver->startClimbing();
  EXPECT_TRUE(Constants::isPipeClimb);
  EXPECT_FALSE(Constants::isladder);
  stick(0, 0.5f);
  frames(2);
  EXPECT_FLOAT_EQ(param("MoveWithPipes"), 3);
  EXPECT_FLOAT_EQ(param("MoveWithLadder"), 0);
  release();
  // Called while he hangs, the same method lets go; the wait then covers the late reset.
  receiver->startClimbing();
  seconds(0.6);

  // And a foot grab of the ladder still snaps to the foot.
  receiver->startLadderClimbing();  // nothing within reach of the pipe
  EXPECT_FALSE(Constants::is_onladderTop);
  placeHero({-8, 0, 4});
  grabLadderAtFoot();
  EXPECT_NEAR(at().z, Layout::ladderFoot.z, 1e-3);
  EXPECT_TRUE(anim->get_bool("EnableLadderMovement"));
}

TEST_F(ClimbTest, AGrabSoonAfterLettingGoIsNotUndoneByTheLateReset) {
  load();
  grabLadderAtFoot();
  receiver->startLadderClimbing();  // let go
  // The first release would clear the ladder flag 0.5 s after it, which is 0.3 s after the second
  // grab. Waiting 0.5 s more steps past that point.
  seconds(0.2);
  receiver->startLadderClimbing();  // and grab again at once
  seconds(0.5);
  EXPECT_TRUE(Constants::isladder);
  stick(0, 0.5f);
  frames(2);
  EXPECT_FLOAT_EQ(param("MoveWithLadder"), 3);
}

TEST_F(ClimbTest, PipeClimbsDownUnderGravityAndTheFootVolumeLetsGo) {
  load();
  placeHero({Layout::pipeFoot.x, 0, 1.2f});
  ASSERT_TRUE(shown("ClimbButton"));
  const int count = Constants::ladderPipeIncremental;
  press("ClimbButton");
  ASSERT_TRUE(Constants::isPipeClimb);
  EXPECT_NEAR(at().z, Layout::pipeFoot.z, 1e-3);
  stick(0, 0.5f);
  // He needs height first, because a downward push near the ground would bring him into the foot
  // volume, which ends the climb.
  ASSERT_TRUE(until([&] { return at().y > 1.5f; }, 5));
  stick(0, -0.5f);
  frames(2);
  EXPECT_FLOAT_EQ(param("MoveWithPipes"), -3);
  stick(0, 0.5f);
  ASSERT_TRUE(until([&] { return at().y > 2.0f; }, 5));
  release();
  frames(2);
  EXPECT_EQ(body->constraints, rc::FreezeAll) << "centred, he holds on";
  const float held = at().y;
  frames(10);
  EXPECT_NEAR(at().y, held, 1e-3);

  // Here gravity takes him down, not the stick: it is centred, so the constraints must loosen from
  // FreezeAll or he would stay where he is.
  receiver->climbDown();
  EXPECT_TRUE(body->use_gravity);
  frames(2);
  EXPECT_EQ(body->constraints, rc::FreezeRotation);
  ASSERT_TRUE(until([&] { return !Constants::isHangingWithObject; }, 5));
  EXPECT_LT(at().y, held);
  const double letGo = now();
  ASSERT_TRUE(until([&] { return !body->use_gravity; }, 2));
  EXPECT_NEAR(now() - letGo, 0.5, 0.05);
  EXPECT_TRUE(agent->enabled());
  EXPECT_EQ(Constants::ladderPipeIncremental, count + 3);
  EXPECT_FALSE(Constants::isClimbingDown);
}

TEST_F(ClimbTest, OnLevelTwoBeforeTheClimbTutorialThePipeFollowsOnlyTheTutorialsStep) {
  load(2);
  placeHero({Layout::pipeFoot.x, 0, 1.2f});
  receiver->startClimbing();
  ASSERT_TRUE(Constants::isPipeClimb);
  struct Case {
    int step;
    bool lion;
    float stickY, speed;
  };
  // Step 0 allows no movement, step 1 only up, and step 2 only down and only while isLion is
  // false. The rows share one hang, so each also checks the change from the row before.
  const Case cases[] = {{0, false, 0.5f, 0},   {1, false, 0.5f, 3}, {1, false, -0.5f, 0},
                        {2, false, -0.5f, -3}, {2, true, -0.5f, 0}, {2, false, 0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " stick " << c.stickY);
    tutorialScripts::climbStep = c.step;
    tutorialScripts::isLion = c.lion;
    stick(0, c.stickY);
    frames(2);
    EXPECT_FLOAT_EQ(param("MoveWithPipes"), c.speed);
    if (c.speed == 0) {
      EXPECT_EQ(body->constraints, rc::FreezeAll);
    }
  }
}

TEST_F(ClimbTest, TheClimbDownButtonShowsUpThePipeOnlyOnceTheClimbTutorialIsDone) {
  // The pass without the tutorial goes first, so the mark set in the second pass cannot reach it.
  for (bool done : {false, true}) {
    SCOPED_TRACE(done);
    load();
    if (done) PreferenceManager::setClimbTutorial();
    placeHero({Layout::pipeFoot.x, 0, 1.2f});
    press("ClimbButton");
    stick(0, 0.5f);
    ASSERT_TRUE(until([&] { return at().y > 1.5f; }, 5));
    EXPECT_EQ(shown("ClimbDownButton"), done);
    release();
  }
}

}  // namespace
}  // namespace vtest
