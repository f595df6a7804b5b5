/*
 * Puts the blood pool, splatter, splat, death stars and smoke components on bare objects in a
 * fresh world and steps time just short of and just past each of their delays. A test first runs a
 * frame so that components can start, then triggers the effect and reads scale, active state or
 * facing. Most checks come in pairs, one before the deadline and one after, so an effect that
 * comes early fails as surely as one that comes late. One test runs the whole chain from a guard's
 * death through the kill hub to the pool.
 */
#include <gtest/gtest.h>

#include "combat/blood_spill_script.h"
#include "combat/blood_splat_script.h"
#include "combat/blood_splatter_tavrik.h"
#include "combat/death_star_look_at_cam.h"
#include "combat/health_controller.h"
#include "combat/smoke_script.h"
#include "core/object_pool.h"
#include "enemies/ai_controller.h"
#include "enemies/kill_bonus_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "tests/combat/combat_fixture.h"

namespace {

using engine::Vec3;

class EffectsTest : public vtest::CombatTest {};

// The pool is a child of the guard, and the script on the guard scales it. It is built at full
// scale, so the zero size seen after the first frame can only come from the script.
class BloodPoolTest : public vtest::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    auto* guard = make("Guard");
    pool = world.create("BloodPool", &guard->transform());
    pool->transform().set_local_scale(Vec3::one());
    spill = guard->add<bloodSpillScript>();
    spill->bloodSpill = pool;
    // The script must have started before a test spills blood, since starting is what hides the
    // pool.
    frames(1);
  }
  Vec3 size() const { return pool->transform().local_scale(); }
  engine::GameObject* pool = nullptr;
  bloodSpillScript* spill = nullptr;
};

TEST_F(BloodPoolTest, StartsHiddenAndGrowsOneSecondAfterTheSpill) {
  EXPECT_EQ(size(), Vec3::zero());
  spill->spillBloodHandler();
  seconds(0.95);
  EXPECT_EQ(size(), Vec3::zero()) << "the pool must wait a second before spreading";
  // Together with the 0.95 s before it this makes 1.15 s, so the spread has run for about 0.15 s.
  seconds(0.2);
  EXPECT_GT(size().x, 0.0f);
  // The longest spread is 6 s; afterwards the pool rests at its drawn size.
  seconds(6.0);
  Vec3 final = size();
  // The resting size may differ from spill to spill, so each axis is checked against the range 0.7
  // to 1.1 and not one value.
  for (float axis : {final.x, final.y, final.z}) {
    EXPECT_GE(axis, 0.7f);
    EXPECT_LE(axis, 1.1f);
  }
  seconds(2.0);
  // Exact equality is meant here: a spread still running would change the scale even slightly.
  EXPECT_EQ(size(), final);
}

TEST_F(BloodPoolTest, SecondSpillRestartsFromTheCurrentSize) {
  spill->spillBloodHandler();
  // One second of waiting leaves about 1.5 s of growth.
  seconds(2.5);  // part way through the first spread
  Vec3 midway = size();
  ASSERT_GT(midway.x, 0.0f);
  spill->spillBloodHandler();
  // The second spill waits its own second too, so only about 0.05 s of new growth is seen here.
  seconds(1.05);
  // The new spread starts where the old one was, not from nothing.
  EXPECT_GE(size().x, midway.x * 0.9f);
  // With the 1.05 s above this is 8.05 s, past the one second wait and the longest spread of 6 s.
  seconds(7.0);
  Vec3 final = size();
  EXPECT_GE(final.x, 0.7f);
  EXPECT_LE(final.x, 1.1f);
  seconds(1.0);
  EXPECT_EQ(size(), final) << "two spreads must not fight over the pool";
}

// The whole road: a guard killed through its health component is laid down by
// the kill hub, which starts the pool a second later; the pool then waits its own
// second, so it shows 2 s after the death.
TEST_F(EffectsTest, PoolSpreadsTwoSecondsAfterADeathThroughTheKillHub) {
  auto* hubObj = make("KillBonusManager");
  hubObj->set_tag("KillBonusManager");
  auto* hub = hubObj->add<KillBonusManager>();
  auto* guard = make("Guard");
  guard->set_tag("EnemyTank");
  guard->add<engine::CapsuleCollider>();
  guard->add<engine::AudioSource>()->play_on_awake = false;
  guard->add<engine::Animator>();
  guard->add<AIController>()->set_enabled(false);
  auto* health = guard->add<HealthController>();
  // One hit of 50 is sure to kill.
  health->health = 20;
  auto* pool = world.create("BloodPool", &guard->transform());
  auto* spill = guard->add<bloodSpillScript>();
  spill->bloodSpill = pool;
  frames(1);
  // The hub has to know the guard before the hit, because it is the hub that lays him down and
  // starts the pool.
  hub->addEnemy(guard);

  health->getHitWithDamage(50, 1, 1);
  seconds(1.9);
  EXPECT_EQ(pool->transform().local_scale(), Vec3::zero());
  seconds(0.25);
  EXPECT_GT(pool->transform().local_scale().x, 0.0f);
}

TEST_F(EffectsTest, BystanderSplatterIsRecycledAfterItsTimeOnceSwitchedOn) {
  // The template keeps the splatter switched off until the death.
  auto* splatter = make("Splatter");
  // The raw pointer would dangle once the splatter is destroyed; the reference turns false instead
  // and can still be asked.
  engine::Ref<engine::GameObject> splatterRef = splatter;
  splatter->set_active(false);
  auto* script = splatter->add<BloodSplatterTavrik>();
  script->recycleTime = 2;
  frames(1);
  // More than twice the recycle time, so a countdown that ran while inactive would have finished.
  seconds(5);
  EXPECT_TRUE(splatterRef && !splatterRef->is_destroying())
      << "an inactive splatter counts nothing";

  splatter->set_active(true);
  seconds(1.9);
  EXPECT_TRUE(splatter->active_self());
  // The total is now 2.1 s since the switch-on, and the 5 s spent inactive did not count.
  seconds(0.2);
  // It came from no pool, so recycling removes it.
  EXPECT_TRUE(!splatterRef || splatterRef->is_destroying());
}

TEST_F(EffectsTest, PooledSplatGoesBackToItsPoolAfterRecycleTime) {
  auto* prefab = world.create_template("Splat");
  prefab->add<BloodSplatScript>()->recycleTime = 0.5f;
  // Pools are shared by the whole process, so they are emptied before and after the test to keep
  // copies from crossing into another test.
  ObjectPool::Clear();
  ObjectPool::CreatePool(*prefab, 5);
  engine::GameObject* splat = ObjectPool::Spawn(*prefab, Vec3{1, 0, 2});
  ASSERT_NE(splat, nullptr);
  splat->get<BloodSplatScript>()->playSplat();
  seconds(0.4);
  EXPECT_TRUE(splat->active_self());
  seconds(0.2);
  EXPECT_FALSE(splat->active_self());
  // A pooled copy is only switched off, so that a later spawn can hand it out again.
  EXPECT_FALSE(splat->is_destroying());
  ObjectPool::Clear();
}

TEST_F(EffectsTest, DeathStarsFaceTheCameraAtTheEndOfEveryFrame) {
  auto* cam = make("Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position({10, 0, 0});
  auto* stars = make("Stars");
  stars->add<DeathStarLookAtCam>();
  frames(1);
  EXPECT_NEAR(stars->transform().forward().x, 1.0f, 1e-4f);
  // The camera moves from the +x side to the -z side, so the stars must turn anew and not keep the
  // first facing.
  cam->transform().set_position({0, 0, -10});
  frames(1);
  EXPECT_NEAR(stars->transform().forward().z, -1.0f, 1e-4f);
}

// The camera arrives one frame after the stars have started. Their forward stays +z, which shows
// that a late camera is not picked up.
TEST_F(EffectsTest, DeathStarsKeepTheirTurnWhenNoCameraWasThereAtStart) {
  auto* stars = make("Stars");
  stars->add<DeathStarLookAtCam>();
  frames(1);
  auto* cam = make("Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position({10, 0, 0});
  frames(3);
  EXPECT_NEAR(stars->transform().forward().z, 1.0f, 1e-4f);
}

TEST_F(EffectsTest, SmokeStopsEmittingAfterItsTimeOutAndCleansUpAfterItself) {
  auto* puff = make("Smoke");
  // The emitter and animator sit on a child, so the script on the parent has to reach down to
  // them.
  auto* particles = world.create("Particles", &puff->transform());
  auto* emitter = particles->add<engine::ParticleEmitter>();
  auto* animator = particles->add<engine::ParticleAnimator>();
  puff->add<SmokeScript>()->timeOut = 0.5f;
  frames(1);
  seconds(0.4);
  EXPECT_TRUE(emitter->emit);
  seconds(0.2);
  EXPECT_FALSE(emitter->emit);
  EXPECT_TRUE(animator->autodestruct);
}

}  // namespace
