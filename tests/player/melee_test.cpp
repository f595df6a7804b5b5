// Punches, kicks, the takedown and sneaking, run through the hero's animator
// so the timed events of his controller open and close the hit windows.
#include "enemies/ai_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "hero_fixture.h"
#include "player/kill_enemy_range.h"

namespace {

using vtest::HeroTest;

// Runs the hero's punches, kicks and takedown against stepped time and checks what they leave in
// the hit boxes, the animator and the shared statics. A press through the receiver opens a box and
// sets "AttackType" and "Attacking"; the animator must then be stepped for the clip to play and
// its events to close the box. SetUp places the hero first, because the helpers read the receiver
// that spawn fills in. The takedown tests build on the same fixture, add guards and follow one
// strangle past the two-second mark.
class MeleeTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    spawn(5);
    frames(10);  // the receiver's start and the hit boxes' first frame
  }
  WeaponCollisionCheck& jab() { return *receiver->punch2Weapon; }
  WeaponCollisionCheck& fist() { return *receiver->weapon; }
  WeaponCollisionCheck& leg() { return *receiver->LegWeapon; }
  // Both halves must agree: the flag set and the collider enabled. A box with no collider reads as
  // closed, so the helper doesn't crash on one.
  static bool open(WeaponCollisionCheck& box) {
    auto* c = box.game_object().get<engine::Collider>();
    return box.canHit && c && c->enabled();
  }
};

TEST_F(MeleeTest, HitBoxesStartClosed) {
  EXPECT_FALSE(open(jab()));
  EXPECT_FALSE(open(fist()));
  EXPECT_FALSE(open(leg()));
  EXPECT_TRUE(jab().isPlayer);
  EXPECT_TRUE(leg().isPlayer);
}

TEST_F(MeleeTest, PunchWindowOpensOnThePressAndClosesAtTheClipsEnd) {
  // Both punches come up at random; each must close by its own end event.
  bool sawFirst = false, sawSecond = false;
  // Stops as soon as both punches have been seen. If the two were equally likely, twelve presses
  // would miss one of them about once in 2048 runs.
  for (int press = 0; press < 12 && !(sawFirst && sawSecond); ++press) {
    receiver->startPunching();
    // Exactly one flag may be set, since the box, the type and the state name below are all picked
    // from punch1 alone.
    ASSERT_NE(receiver->punch1, receiver->punch2);
    bool first = receiver->punch1;
    WeaponCollisionCheck& box = first ? jab() : fist();
    EXPECT_TRUE(open(box));
    EXPECT_EQ(anim->get_integer("AttackType"), first ? 40 : 1);
    EXPECT_TRUE(anim->get_bool("Attacking"));
    EXPECT_TRUE(Constants::isAttackStart);
    frames(2);
    EXPECT_TRUE(anim->is_in_state(first ? "Punch1" : "Punch2"));
    EXPECT_TRUE(open(box)) << "still inside the swing";
    // Waits on the flags and not on the box, so the checks that follow show the box, the
    // parameters and the static were reset by that same moment.
    ASSERT_TRUE(until([&] { return !receiver->punch1 && !receiver->punch2; }, 1.0));
    EXPECT_FALSE(open(box));
    EXPECT_FALSE(anim->get_bool("Attacking"));
    EXPECT_EQ(anim->get_integer("AttackType"), 0);
    EXPECT_FALSE(Constants::isAttackStart);
    frames(2);
    (first ? sawFirst : sawSecond) = true;
  }
  EXPECT_TRUE(sawFirst && sawSecond);
}

TEST_F(MeleeTest, PressDuringAPunchRepeatsIt) {
  receiver->startPunching();
  bool first = receiver->punch1;
  frames(3);
  receiver->startPunching();
  EXPECT_EQ(receiver->punch1, first);
  EXPECT_EQ(receiver->punch2, !first);
  // A press sets only one flag, so this state is made by hand. AttackEnabled is raised as well
  // because a press that goes through clears it; if it is still true afterwards, the press was
  // ignored.
  receiver->punch1 = receiver->punch2 = true;
  int type = anim->get_integer("AttackType");
  Constants::AttackEnabled = true;
  receiver->startPunching();
  EXPECT_EQ(anim->get_integer("AttackType"), type) << "both flags set: nothing happens";
  EXPECT_TRUE(Constants::AttackEnabled);
}

TEST_F(MeleeTest, FinishedSwingGivesTheAttackBackAtOnce) {
  receiver->startPunching();
  EXPECT_FALSE(Constants::AttackEnabled);
  frames(10);
  EXPECT_TRUE(Constants::is_attacking) << "the swing is under way";
  // The limit of one second is well under the three-second fallback, so only the end of the swing
  // can satisfy this.
  ASSERT_TRUE(until([&] { return Constants::AttackEnabled; }, 1.0));
  EXPECT_FALSE(Constants::is_attacking);
}

TEST_F(MeleeTest, InterruptedSwingGivesTheAttackBackThreeSecondsAfterTheLatestPress) {
  receiver->startPunching();
  frames(2);
  // Killed mid-swing: the clip never reaches its end events.
  controller->isDead = true;
  anim->set_integer("State", 2);
  frames(2);
  ASSERT_TRUE(anim->is_in_state("Dead"));
  seconds(1.9);
  receiver->startPunching();  // repeats the punch still flagged
  // The second press came a little over 1.9 s after the first, so this step carries the clock to
  // about 3.4 s after the first. If each press kept its own timer, the attack would already be
  // back.
  seconds(1.5);
  EXPECT_FALSE(Constants::AttackEnabled) << "3 s after the first press, 1.5 s after the second";
  // These two steps stand at 2.95 s and then 3.05 s after the second press, one on each side of
  // its three seconds.
  seconds(1.45);
  EXPECT_FALSE(Constants::AttackEnabled);
  seconds(0.1);
  EXPECT_TRUE(Constants::AttackEnabled);
}

TEST_F(MeleeTest, KickOpensTheLegAndTheSneakingKickIsItsOwnType) {
  receiver->startKicking();
  EXPECT_EQ(anim->get_integer("AttackType"), 4);
  EXPECT_TRUE(open(leg()));
  frames(2);
  EXPECT_TRUE(anim->is_in_state("Kick"));
  ASSERT_TRUE(until([&] { return !anim->get_bool("Attacking"); }, 1.5));
  EXPECT_FALSE(open(leg()));
  frames(5);

  // Only the mode changes between the two kicks, so the move from type 4 to 150 comes from
  // sneaking. The same leg box serves both.
  hero->get<SneakMode>()->ModeChange();
  receiver->startKicking();
  EXPECT_EQ(anim->get_integer("AttackType"), 150);
  frames(2);
  EXPECT_TRUE(anim->is_in_state("SneakKick"));
  ASSERT_TRUE(until([&] { return !anim->get_bool("Attacking"); }, 1.5));
  EXPECT_FALSE(open(leg()));
}

TEST_F(MeleeTest, SneakRoundTripsTheFootstepVolumes) {
  auto* sneak = hero->get<SneakMode>();
  // The volumes differ from each other and from the sneaking 0.5, so swapped feet or a fixed value
  // put back would show. They are stored and returned without arithmetic, which is why exact
  // comparison holds.
  sneak->rightFootAudio->volume = 0.83f;
  sneak->leftFootAudio->volume = 0.37f;
  sneak->ModeChange();
  EXPECT_EQ(Constants::sneakMode, 1);
  EXPECT_EQ(anim->get_float("SneakMode"), 1);
  EXPECT_TRUE(controller->ifSneakMode);
  EXPECT_EQ(sneak->rightFootAudio->volume, 0.5f);
  EXPECT_EQ(sneak->leftFootAudio->volume, 0.5f);
  sneak->ModeChange();
  EXPECT_EQ(Constants::sneakMode, 0);
  EXPECT_EQ(anim->get_float("SneakMode"), 0);
  EXPECT_FALSE(controller->ifSneakMode);
  EXPECT_EQ(sneak->rightFootAudio->volume, 0.83f);
  EXPECT_EQ(sneak->leftFootAudio->volume, 0.37f);
}

TEST_F(MeleeTest, SneakingUsesTheStickOffsetForFacing) {
  // With the stick straight up the yaw equals the offset in use, so 40 or 10 tells which field was
  // read. delta_angle keeps the comparison right across the 360 degree wrap.
  controller->Rotation_offset = 40;
  controller->joyStickOffset = 10;
  fire(0, 1);
  EXPECT_NEAR(engine::mathf::delta_angle(yaw(), 40), 0, 0.5f);
  hero->get<SneakMode>()->ModeChange();
  fire(0, 1);
  EXPECT_NEAR(engine::mathf::delta_angle(yaw(), 10), 0, 0.5f);
}

// --- the takedown -------------------------------------------------------------

class TakedownTest : public MeleeTest {
 protected:
  // A guard a step in front of the hero, his back to him, brain asleep.
  engine::GameObject* guard(engine::Vec3 at) {
    auto* g = world.create("Guard");
    g->set_tag(Constants::MORLUN_TAG_ENEMY);
    g->transform().set_position(at);
    auto* body = g->add<engine::Rigidbody>();
    body->is_kinematic = true;
    auto* capsule = g->add<engine::CapsuleCollider>();
    capsule->center = {0, 0.9f, 0};
    capsule->radius = 0.35f;
    capsule->height = 1.8f;
    g->add<HealthController>()->health = 100;
    auto* brain = g->add<AIController>();
    brain->set_enabled(false);
    auto* spot = world.create("KillPosition", &g->transform());
    // Behind the guard's back: for a guard at z 1.2, not turned, the spot is at 1.2 - 0.8 = 0.4.
    spot->transform().set_local_position({0, 0, -0.8f});
    brain->KillPosition = spot;
    return g;
  }
  KillEnemyRange& range() { return *hero->get_in_children<KillEnemyRange>(); }
  HealthController& health(engine::GameObject* g) { return *g->get<HealthController>(); }
};

TEST_F(TakedownTest, StrangledGuardDiesAtTwoSecondsWithDeathTypeTwo) {
  auto* victim = guard({0, 0, 1.2f});
  frames(3);
  ASSERT_EQ(range().EnemyInKillRange.get(), victim);
  engine::Vec3 spot = victim->get<AIController>()->KillPosition->transform().position();

  controller->OnStrangleAtackStart();
  EXPECT_TRUE(controller->isAttacking);
  EXPECT_EQ(anim->get_integer("AttackType"), 6);
  // Checked at 1.9 s and again at 2.05 s, so the kill has to fall between the two.
  seconds(1.9);
  EXPECT_EQ(health(victim).health, 100);
  seconds(0.15);
  EXPECT_LE(health(victim).health, 0);
  EXPECT_EQ(health(victim).DeathType, 2);
  EXPECT_NEAR(distance(hero->transform().position(), spot), 0, 0.05f);
  // The strangle clip lets go.
  ASSERT_TRUE(until([&] { return !controller->isAttacking; }, 1.0));
}

TEST_F(TakedownTest, GuardWhoWalksOutIsSpared) {
  auto* victim = guard({0, 0, 1.2f});
  frames(3);
  controller->OnStrangleAtackStart();
  seconds(0.5);
  victim->transform().set_position({10, 0, 10});
  // Ends 2.5 s after the start, past the moment when the kill would have come.
  seconds(2);
  EXPECT_EQ(health(victim).health, 100);
  EXPECT_EQ(health(victim).DeathType, 0);
}

TEST_F(TakedownTest, SecondGuardSteppingInIsNotTheOneStrangled) {
  auto* first = guard({0, 0, 1.2f});
  frames(3);
  controller->OnStrangleAtackStart();
  seconds(0.5);
  first->transform().set_position({10, 0, 10});
  auto* second = guard({0, 0, 0});
  // Measured from where the hero stands now, because the strangle moves him to the first guard's
  // spot. The second guard is in front of him when the two seconds are up, yet the kill belongs to
  // the guard chosen at the start.
  second->transform().set_position(hero->transform().position() + engine::Vec3(0, 0, 0.8f));
  seconds(2);
  EXPECT_EQ(health(first).health, 100);
  EXPECT_EQ(health(second).health, 100);
}

TEST_F(TakedownTest, NoGuardInReachDoesNothing) {
  guard({6, 0, 6});
  frames(3);
  // A value planted beforehand, so that even a reset to 0 would be noticed.
  anim->set_integer("AttackType", 3);
  controller->OnStrangleAtackStart();
  EXPECT_FALSE(controller->isAttacking);
  EXPECT_EQ(anim->get_integer("AttackType"), 3);
}

}  // namespace
