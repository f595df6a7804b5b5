// The dragons in the hunt: ground attacks, the shared alert and its
// reactions, the flying dragons' attack turns and swoops, and death.
#include <string>

#include "engine/navigation/nav_mesh_agent.h"
#include "level_flow/level_win_fail.h"
#include "menus/services/play_services_manager.h"
#include "modes/dragon_hunt/sraight_flyer.h"
#include "tests/modes/dragon_hunt/hunt_fixture.h"

namespace vtest {
namespace {

// The real scene is loaded with a fixed seed and then emptied, so a test depends only on the
// dragons it brings in itself and not on what the contract drew.
class DragonTest : public HuntTest {
 protected:
  void SetUp() override {
    HuntTest::SetUp();
    skip_tutorial();
    load(1);
    // The drawn contract is put away: each case brings the dragons it needs.
    for (DragonController* d : live_dragons()) d->game_object().set_active(false);
    hunt()->dragons.clear();
    hunt()->TotalDragonCount = 99;  // no kill here ends the hunt
  }
};

// Both times are measured from the frame that triggered the breath: fire at 0.5 s and the gunner
// down at 2.5 s, which leaves 2 s between them.
TEST_F(DragonTest, AGroundDragonCloseByBreathesFireOnceAndHitsTheGunner) {
  DragonController* d = bring("GroundDragon1");
  ASSERT_TRUE(d);
  place(*d, 20);
  frames(1);
  ASSERT_TRUE(d->canHit);
  EXPECT_EQ(triggered(*d, "GroundBreath"), 1);
  const double started = now();
  EXPECT_FALSE(playing("DragonFire"));
  ASSERT_TRUE(until([&] { return playing("DragonFire"); }, 2));
  EXPECT_NEAR(now() - started, 0.5, 0.05);
  EXPECT_FALSE(Constants::isGameOver);
  ASSERT_TRUE(until([&] { return Constants::isGameOver; }, 4));
  EXPECT_NEAR(now() - started, 2.5, 0.05);
  // The size is compared first, so the element is not read when the list is empty.
  EXPECT_TRUE(hunt()->achievementsRequested.size() == 1 &&
              hunt()->achievementsRequested[0] == PlayServicesManager::A_FIRST_ROAST);
  // Once only, while nothing restarts it.
  seconds(12);
  EXPECT_EQ(triggered(*d, "GroundBreath"), 1);
}

TEST_F(DragonTest, AClawingDragonHitsTheGunnerASecondAfterItsSwipe) {
  DragonController* d = bring("RunnerDragon");
  ASSERT_TRUE(d);
  place(*d, 20);
  frames(1);
  // Either swipe may be chosen, so the sum is checked: exactly one of the two must have been
  // triggered.
  EXPECT_EQ(triggered(*d, "GroundAttack1") + triggered(*d, "GroundAttack2"), 1);
  EXPECT_TRUE(playing("DragonClaw"));
  ASSERT_TRUE(until([&] { return Constants::isGameOver; }, 2));
}

// At 45 the dragon must first charge, unlike the ones placed at 20, which attack at once. The test
// therefore waits for canHit before it times the breath.
TEST_F(DragonTest, AHitMidBreathOnAChargingDragonSparesTheGunnerAndItTriesAgain) {
  DragonController* d = bring("GroundDragon1");
  place(*d, 45);
  frames(1);
  d->GotHit();
  EXPECT_TRUE(d->isAttacking);
  EXPECT_TRUE(Constants::FireDragonAttackStart);
  EXPECT_EQ(triggered(*d, "GroundGotHit"), 1);
  // It charges, and breathes once it is close.
  ASSERT_TRUE(until([&] { return d->canHit; }, 20));
  const double breathAt = now();
  ASSERT_TRUE(until([&] { return playing("DragonFire"); }, 2));
  d->GotHit();
  EXPECT_EQ(triggered(*d, "GroundGotHit"), 2);
  // An undisturbed breath brings the gunner down after 2.5 s, so 3 s without a game over shows
  // that the hit called it off.
  seconds(3);
  EXPECT_FALSE(Constants::isGameOver);
  EXPECT_EQ(triggered(*d, "GroundBreath"), 1);
  ASSERT_TRUE(until([&] { return triggered(*d, "GroundBreath") == 2; }, 6));
  // The time runs from the first breath, so the 3 s already waited are part of the 5.5 s.
  EXPECT_NEAR(now() - breathAt, 5.5, 0.6);
  ASSERT_TRUE(until([&] { return Constants::isGameOver; }, 4));
}

// One hit has to reach four dragons that react differently: two attackers, a runner and one that
// takes off. The test waits for the calm music first, so that its stopping can be seen.
TEST_F(DragonTest, TheFirstHitAlertsEveryDragonOnce) {
  DragonController* first = bring("GroundDragon1");
  DragonController* second = bring("GroundDragon2");
  DragonController* runner = bring("RunnerDragon");
  DragonController* riser = bring("GroundToAirDragon");
  place(*second, 60);
  ASSERT_TRUE(until([&] { return playing("GameplayBG"); }, 1));
  first->GotHit();
  EXPECT_TRUE(hunt()->alreadyAlerted);
  EXPECT_FALSE(playing("GameplayBG"));
  EXPECT_TRUE(playing("GameplayBGDragon"));
  EXPECT_TRUE(playing("DragonAlerted"));
  for (DragonController* d : {first, second, runner, riser}) EXPECT_TRUE(d->isAlert);
  // An alert sets no hit reaction off.
  EXPECT_TRUE(second->isAttacking);
  EXPECT_EQ(triggered(*second, "GroundGotHit"), 0);
  auto* chase = second->game_object().get<engine::NavMeshAgent>();
  EXPECT_NEAR(chase->destination().z, 0, 1.5);
  // The runner makes for its refuge.
  auto* flight = runner->game_object().get<engine::NavMeshAgent>();
  EXPECT_TRUE(runner->isRunningAway);
  EXPECT_NEAR(flight->destination().x, 220, 1.5);
  EXPECT_NEAR(flight->destination().z, 260, 1.5);
  // The ground-to-air dragon is up and ready 7 s after its delay.
  EXPECT_FALSE(riser->isGrounded);
  EXPECT_FALSE(riser->isBackInAir);
  const double alertedAt = now();
  ASSERT_TRUE(until([&] { return riser->isBackInAir; }, 12));
  // The delay is read from the dragon, so another value in the scene moves the expected time with
  // it. The 12 s limit above must stay longer than that delay plus 7 s.
  EXPECT_NEAR(now() - alertedAt, riser->groundToAirTransitionDelay + 7, 0.05);
  // The agent is gone altogether after the take-off, whereas a ground dragon that dies keeps its
  // agent, switched off.
  EXPECT_FALSE(riser->game_object().get<engine::NavMeshAgent>());
  EXPECT_TRUE(own(*riser)->enabled());
  EXPECT_NEAR(riser->transform().position().y, 38, 0.5);

  // A second hit alerts no one again.
  first->GotHit();
  // Both hits on the first dragon play its reaction, the one that raised the alert and this one.
  // Only the alert is limited to once.
  EXPECT_EQ(triggered(*first, "GroundGotHit"), 1 + 1);
  EXPECT_FALSE(playing("GameplayBG"));
}

// The hit on the first flyer raises the alert, yet no flyer attacks while the ground dragon lives.
// After its death, waitingForAttackEnd lets one flyer through at a time, and the next starts once
// it clears.
TEST_F(DragonTest, FlyersTakeTurnsOnlyOnceNoGroundFighterIsLeft) {
  DragonController* ground = bring("GroundDragon1");
  DragonController* a = bring("FlyingDragon1");
  DragonController* b = bring("FlyingDragon2");
  a->GotHit();  // the alert
  frames(2);
  EXPECT_EQ(own(*a)->times_triggered("CanAttack"), 0);
  ground->PlayDeathAnim();
  frames(1);
  // One at a time, in the order they came.
  EXPECT_EQ(own(*a)->times_triggered("CanAttack"), 1);
  EXPECT_EQ(own(*b)->times_triggered("CanAttack"), 0);
  EXPECT_TRUE(playing("DragonScreamFlying"));
  EXPECT_TRUE(hunt()->waitingForAttackEnd);
  EXPECT_FALSE(a->isBackInAir);
  // The swoop's events come from its flight animation.
  ASSERT_TRUE(until([&] { return Constants::FlyingDragonAttackStart; }, 1));
  EXPECT_EQ(triggered(*a, "SwoopStart"), 1);
  ASSERT_TRUE(until([&] { return Constants::isDeadByBite; }, 6));
  ASSERT_TRUE(until([&] { return !hunt()->waitingForAttackEnd; }, 8));
  EXPECT_EQ(triggered(*a, "SwoopEnd"), 1);
  // The bite landed: no one hit the dragon in its swoop.
  EXPECT_TRUE(Constants::isGameOver);
  // The other one goes next; the first is ready again 5 s after its swoop.
  frames(1);
  EXPECT_EQ(own(*b)->times_triggered("CanAttack"), 1);
  // The clock starts just after the swoop ends. The second flyer already has its turn while the
  // first still waits out its 5 s, so the two timings overlap.
  const double endedAt = now();
  ASSERT_TRUE(until([&] { return a->isBackInAir; }, 7));
  EXPECT_NEAR(now() - endedAt, 5, 0.1);
}

// The first hit only raises the alert, which starts the lone flyer's turn. The second falls five
// frames into the swoop and sets isHit, which spares the gunner and is cleared by the end of the
// attack, ready for the next one.
TEST_F(DragonTest, AHitDuringTheSwoopSparesTheGunner) {
  DragonController* a = bring("FlyingDragon1");
  a->GotHit();
  ASSERT_TRUE(until([&] { return Constants::FlyingDragonAttackStart; }, 2));
  frames(5);
  a->GotHit();
  EXPECT_TRUE(a->isHit);
  ASSERT_TRUE(until([&] { return !hunt()->waitingForAttackEnd; }, 8));
  EXPECT_FALSE(Constants::isGameOver);
  EXPECT_FALSE(a->isHit);
}

// StartAttack is called directly to set the bite flag, and the clock is cut to 0.1 s so that the
// hunt fails by time. The flag must be used up by then, or it would lengthen a later fail as well.
TEST_F(DragonTest, AFailAfterAnAirAttackWaitsLonger) {
  DragonController* a = bring("FlyingDragon1");
  a->StartAttack();
  EXPECT_TRUE(Constants::isDeadByBite);
  hunt()->TimeRemaining = 0.1f;
  ASSERT_TRUE(until([&] { return hunt()->huntOver(); }, 1));
  LevelWinFail* screen = world.find_object_of_type<LevelWinFail>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->waitTime, 4);
  EXPECT_FALSE(Constants::isDeadByBite);
}

// Two kills stay far below the count of 99 from SetUp, so the hunt goes on and the dead dragons
// keep being updated.
TEST_F(DragonTest, ADeadDragonIgnoresEveryCall) {
  DragonController* d = bring("FlyingDragon1");
  DragonController* g = bring("GroundDragon1");
  for (DragonController* x : {d, g}) x->PlayDeathAnim();
  EXPECT_EQ(hunt()->DragonKilledCount, 2);
  EXPECT_EQ(triggered(*d, "FallDown"), 1);
  EXPECT_EQ(triggered(*g, "GroundDie"), 1);
  EXPECT_FALSE(g->game_object().get<engine::NavMeshAgent>()->enabled());
  // The calls go out by name to both kinds, including a second PlayDeathAnim, which must not raise
  // the kill count to 3 or 4.
  for (DragonController* x : {d, g})
    for (const char* call : {"GotHit", "DiveStart", "StartAttack", "DiveEnd", "PlayerHit",
                             "GotAlerted", "WaitAfterAttack", "PlayDeathAnim"})
      x->game_object().send_message(call);
  // At 10 the dragon is nearer than the 20 at which a live one breathes at once, so the silence
  // that follows comes from its death and not from the distance.
  place(*g, 10);
  seconds(3);
  EXPECT_EQ(hunt()->DragonKilledCount, 2);
  EXPECT_FALSE(hunt()->alreadyAlerted);
  EXPECT_FALSE(Constants::isGameOver);
  EXPECT_FALSE(Constants::FlyingDragonAttackStart);
  EXPECT_FALSE(Constants::isDeadByBite);
  EXPECT_EQ(triggered(*d, "SwoopStart") + triggered(*g, "GroundBreath"), 0);
  // The fall lands.
  ASSERT_TRUE(until([&] { return !own(*d)->enabled(); }, 3));
  EXPECT_EQ(triggered(*d, "HitGround"), 1);
}

TEST_F(DragonTest, TheStraightFlyerFliesItsLineUntilItDies) {
  DragonController* d = bring("StraightDragon");
  ASSERT_TRUE(d);
  auto* line = d->game_object().get<SraightFlyer>();
  // The flight moves the rig and not the dragon itself, so the positions are read from the rig.
  engine::GameObject* rig = world.find("StraightFlyerRig");
  frames(2);
  EXPECT_FALSE(own(*d)->enabled());
  ASSERT_TRUE(until([&] { return line->controller.get() == d; }, 2));
  EXPECT_GE(d->anim.get()->speed(), 0.8f);
  EXPECT_LE(d->anim.get()->speed(), 1.0f);
  const float x0 = rig->transform().position().x;
  seconds(6);
  const float x1 = rig->transform().position().x;
  // More than 50 units in 6 s means over 8 units a second along the line.
  EXPECT_GT(x1, x0 + 50);
  d->PlayDeathAnim();
  frames(2);
  EXPECT_FALSE(line->enabled());
  const float stopped = rig->transform().position().x;
  seconds(3);
  // Exact equality is meant here: once the line is switched off nothing may move the rig, not even
  // by a rounding step.
  EXPECT_EQ(rig->transform().position().x, stopped);
}

}  // namespace
}  // namespace vtest
