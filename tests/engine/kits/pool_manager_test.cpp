// Pooled effects and sounds: copies come back to rest and are handed out again.
#include <gtest/gtest.h>

#include "engine/kits/pool_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::PoolManager;
using engine::Quat;
using engine::Vec3;

class PoolManagerTest : public vtest::SceneTest {
 protected:
  PoolManager& pool() { return world.service<PoolManager>(); }
};

TEST_F(PoolManagerTest, ARestingCopyIsHandedOutAgainAtItsNewPlace) {
  auto* spark = world.create_template("HitSpark");
  auto* a = pool().spawn(*spark, {1, 0, 0}, Quat::identity());
  auto* b = pool().spawn(*spark, {2, 0, 0}, Quat::identity());
  ASSERT_NE(a, b);
  EXPECT_TRUE(a->active_in_hierarchy());
  pool().despawn(a);
  EXPECT_FALSE(a->active_self());
  EXPECT_EQ(pool().resting(*spark), 1);
  // If a resting copy were put to rest twice, the count would be 2 and two later spawns could be
  // given the same object.
  pool().despawn(a);  // twice changes nothing
  frames(1);
  EXPECT_EQ(pool().resting(*spark), 1);

  // The other copy is still out, so the only one at rest must be the first; it has to come back
  // switched on and moved to the new place.
  auto* again = pool().spawn(*spark, {5, 1, 0}, Quat::euler(0, 90, 0));
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->active_self());
  EXPECT_EQ(again->transform().position(), (Vec3{5, 1, 0}));
  EXPECT_EQ(pool().resting(*spark), 0);
  EXPECT_TRUE(pool().is_spawned(again));
}

TEST_F(PoolManagerTest, DelayedDespawnWaitsAndStrangersAreDestroyed) {
  auto* flash = world.create_template("MuzzleFlash");
  auto* f = pool().spawn(*flash, {}, Quat::identity());
  // With a delay of 0.5 seconds the copy is still active at 0.4 and resting at 0.6.
  pool().despawn(f, 0.5f);
  seconds(0.4);
  EXPECT_TRUE(f->active_self());
  seconds(0.2);
  EXPECT_FALSE(f->active_self());

  // The Ref turns false once its object is destroyed, which a plain pointer could not show. The
  // pool never handed this object out, so it destroys it instead of keeping it.
  engine::Ref<engine::GameObject> stranger = make("NotPooled");
  pool().despawn(stranger.get());
  frames(1);
  EXPECT_FALSE(stranger);
}

TEST_F(PoolManagerTest, CopiesLostWithTheirSceneAreReplaced) {
  world.register_scene("Level", 1, [](engine::World&) {});
  auto* spark = world.create_template("HitSpark");
  auto* a = pool().spawn(*spark, {}, Quat::identity());
  pool().despawn(a);
  // The resting copy goes with the old scene, so the pool must forget it rather than hand out a
  // dead object. The old pointer is not used after this.
  world.load_scene("Level");
  frames(1);
  EXPECT_EQ(pool().resting(*spark), 0);
  auto* b = pool().spawn(*spark, {}, Quat::identity());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->active_self());
}

TEST_F(PoolManagerTest, PooledSoundsAreRecordedInOrder) {
  // Moves the clock off zero, so the recorded time of 1 shows that the sound was stamped when
  // played.
  seconds(1);
  pool().play_sound("Punch", {1, 2, 3}, 0.5f);
  pool().play_sound("Kick", {}, 1);
  ASSERT_EQ(pool().played_sounds().size(), 2u);
  EXPECT_EQ(pool().played_sounds()[0].clip, "Punch");
  EXPECT_EQ(pool().played_sounds()[0].volume, 0.5f);
  EXPECT_NEAR(pool().played_sounds()[0].time, 1, 1e-6);
  EXPECT_EQ(pool().played_sounds()[1].clip, "Kick");
}

}  // namespace
