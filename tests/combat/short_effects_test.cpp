// The pooled short-lived effects of "ArmsYard" (spinning shells, fire jets),
// the hero's slow health drain and the practice figure's body-part damage
// table.
#include <gtest/gtest.h>

#include "combat/body_part_hit_point_detect.h"
#include "combat/destroy_bullet.h"
#include "combat/fire_effect_particle_script.h"
#include "combat/player_health_controller.h"
#include "combat/pool_handler.h"
#include "engine/ui/image.h"
#include "tests/combat/arms_yard_fixture.h"

namespace {

using engine::Vec3;

// Spawns effects from the scene's pools, or starts the health drain, and checks the results at
// chosen moments of simulated time. The pool tests follow an object from spawning through its
// motion to its return, by live counts and, for shells, by the pool's own count. The body-part
// tests need no time to pass: they ask the figure's table directly which multiplier a hit point
// earns. The pool handler is fetched only after the scene has loaded, and a missing one stops the
// test before its body runs.
class ShortEffects : public vtest::ArmsYardTest {
 protected:
  void SetUp() override {
    ArmsYardTest::SetUp();
    load();
    pools = PoolHandler::Instance.get();
    ASSERT_NE(pools, nullptr);
  }
  PoolHandler* pools = nullptr;
};

TEST_F(ShortEffects, AShellSpinsAThousandDegreesASecondAndIsBackAfterItsSecond) {
  // The pool must start full, so that one missing shell and its later return can be read from the
  // count.
  ASSERT_EQ(ObjectPool::Count(*pools->bulletPrefab), PoolHandler::kPoolSize);
  pools->spawnShell({1, 1, 1});
  EXPECT_EQ(live("SpinningShell"), 1);
  EXPECT_EQ(ObjectPool::Count(*pools->bulletPrefab), PoolHandler::kPoolSize - 1);
  engine::GameObject* shell = nullptr;
  // Picks the shell in flight by its active state, since the name alone would not tell it from an
  // idle one.
  for (engine::GameObject* g : world.root_objects())
    if (g->name() == "SpinningShell" && g->active_in_hierarchy()) shell = g;
  ASSERT_NE(shell, nullptr);
  frames(6);  // 0.1 s: 100 degrees about z
  EXPECT_NEAR(engine::mathf::delta_angle(shell->transform().euler_angles().z, 100), 0, 1.0f);
  // 0.1 + 0.85 = 0.95 s, just before the shell's second is up. The next wait takes it to 1.05 s.
  seconds(0.85);
  EXPECT_EQ(live("SpinningShell"), 1);
  seconds(0.1);
  EXPECT_EQ(live("SpinningShell"), 0);
  EXPECT_EQ(ObjectPool::Count(*pools->bulletPrefab), PoolHandler::kPoolSize);
}

TEST_F(ShortEffects, AFireJetShrinksWhileFlyingThenReturns) {
  // A yaw of 90 degrees turns forward from +z to +x, and the last argument is the index of the
  // texture to show.
  pools->spawnFireEffect({0, 1, 0}, {0, 90, 0}, 2);
  engine::GameObject* jet = nullptr;
  for (engine::GameObject* g : world.root_objects())
    if (g->name() == "FireJet" && g->active_in_hierarchy()) jet = g;
  ASSERT_NE(jet, nullptr);
  auto* fire = jet->get<FireEffectParticleScript>();
  EXPECT_EQ(fire->currentMaterial->main_texture(), fire->fireTextures[2]);
  // Halfway through its life the jet must be partly shrunk. The wide bounds leave the exact curve
  // open.
  seconds(fire->recycleTime / 2);
  const float half = jet->transform().local_scale().x;
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 0.8f);
  EXPECT_GT(jet->transform().position().x, 1.0f) << "flying along its forward (+x)";
  seconds(fire->recycleTime / 2 + 0.1);
  EXPECT_EQ(live("FireJet"), 0) << "back in its pool once shrunk";

  // A texture the jet does not have leaves the one it shows.
  pools->spawnFireEffect({0, 1, 0}, {0, 0, 0}, 7);
  EXPECT_EQ(fire->currentMaterial->main_texture(), fire->fireTextures[2]);
  EXPECT_TRUE(logged("no fire texture 7"));
}

TEST_F(ShortEffects, TheDrainTakesOneHealthAndOnePercentEveryFiveSeconds) {
  auto* drain = named("HealthDrain")->get<PlayerHealthController>();
  HealthController* h = hero->get<HealthController>();
  drain->start_routine("DecreaseHealth");
  seconds(4.9);
  EXPECT_EQ(h->health, 100);
  // 5.1 s in all, so the first step has just fallen due.
  seconds(0.2);
  EXPECT_EQ(h->health, 99);
  // At 15.1 s the steps at 5, 10 and 15 s have been taken: 100 - 3 = 97, and the bar shows 0.97.
  seconds(10);
  EXPECT_EQ(h->health, 97);
  EXPECT_NEAR(drain->playerHealthBar->fill_amount(), 0.97f, 1e-4f);
}

using Bone = engine::Animator::HumanBone;

TEST_F(ShortEffects, AHitCountsWithTheMultiplierOfTheNearestListedBone) {
  engine::GameObject* figure = named("PracticeFigure");
  auto* table = figure->get<BodyPartHitPointDetect>();
  const Vec3 at = figure->transform().position();
  struct Case {
    const char* where;
    Vec3 hit;  // from the figure's feet
    float multiplier;
  };
  const Case cases[] = {
      {"the head", {0, 1.75f, 0.1f}, 2.0f},
      {"the chest", {0.1f, 1.4f, 0.15f}, 1.25f},
      {"the hips", {0, 0.9f, 0.2f}, 1.0f},
      // The hands are not listed: the nearest listed bone is the hips.
      {"a hand", {0.55f, 1.05f, 0}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_FLOAT_EQ(table->GetDamageMultiplierToClosestBodyPart(at + c.hit, figure), c.multiplier);
  }
  // A stray round 100 m or more from every bone, and an object without a skeleton.
  EXPECT_FLOAT_EQ(table->GetDamageMultiplierToClosestBodyPart(at + Vec3{0, 1.7f, 100}, figure), 1);
  // One metre nearer, the head is within the limit again and its multiplier of 2 applies, however
  // far off the round is.
  EXPECT_FLOAT_EQ(table->GetDamageMultiplierToClosestBodyPart(at + Vec3{0, 1.7f, 99}, figure), 2);
  EXPECT_FLOAT_EQ(table->GetDamageMultiplierToClosestBodyPart(at, named("Worker")), 1);
  EXPECT_TRUE(logged("bone name Head"));
}

TEST_F(ShortEffects, ATieGoesToTheFirstListedBoneAndAnEmptyTableCountsOne) {
  engine::GameObject* figure = named("PracticeFigure");
  auto* table = figure->get<BodyPartHitPointDetect>();
  // Straight ahead of the chest: both hands are as far.
  const Vec3 hit = figure->transform().position() + Vec3{0, 1.1f, 1};
  // Both hands are equally far from the hit, so list order decides: the left comes first here and
  // gives 0.5.
  table->m_BodyPartMultiplier = {{Bone::LeftHand, 0.5f}, {Bone::RightHand, 0.75f}};
  EXPECT_FLOAT_EQ(table->GetDamageMultiplierToClosestBodyPart(hit, figure), 0.5f);
  // The same two entries swapped. Nothing but the order has changed, so the answer must move to
  // 0.75.
  table->m_BodyPartMultiplier = {{Bone::RightHand, 0.75f}, {Bone::LeftHand, 0.5f}};
  EXPECT_FLOAT_EQ(table->GetDamageMultiplierToClosestBodyPart(hit, figure), 0.75f);
  // With no bone to choose from the multiplier is 1, which leaves the damage as it is.
  table->m_BodyPartMultiplier.clear();
  EXPECT_FLOAT_EQ(table->GetDamageMultiplierToClosestBodyPart(hit, figure), 1);
}

}  // namespace
