// A real guard that must not see the hero (LevelFailOnPlayerDetection) sees
// him across a yard and fails the level through the earlier HUD.
#include <gtest/gtest.h>

#include "content/templates/guard.h"
#include "enemies/ai_controller.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "level_flow/level_end_latch.h"
#include "tests/level_flow/oldhud_fixture.h"

namespace {

class OldHudGuardCatch : public vtest::OldHudTest {
 protected:
  void SetUp() override {
    OldHudTest::SetUp();
    engine::GameObject* yard = world.create("Yard");
    yard->add<engine::NavMeshSource>();
    engine::GameObject* floor = world.create("Floor", &yard->transform());
    floor->transform().set_position({0, -0.25f, 0});
    floor->add<engine::BoxCollider>()->size = {40, 0.5f, 40};
    ASSERT_TRUE(world.service<engine::NavMesh>().bake(world));
    guardTemplate = content::build_guard_template(world);
  }

  AIController* placeGuard(engine::Vec3 at) {
    engine::GameObject* g = world.instantiate(*guardTemplate, at, engine::Quat::identity());
    auto* brain = g->get<AIController>();
    brain->OnPlayerDetectedLevelFail = true;  // as the builder sets it for such a level
    brain->set_enabled(true);
    return brain;
  }

  engine::GameObject* guardTemplate = nullptr;
};

TEST_F(OldHudGuardCatch, SeenHeroFailsTheLevelASecondAfterTheGuardDecides) {
  Constants::Selected_Level = 9;
  AIController* brain = placeGuard({0, 0, -4});  // facing the hero, out of reach
  ASSERT_TRUE(until([&] { return brain->enemyAlert; }, 5));
  const double seen = now();
  ASSERT_TRUE(until([&] { return !old->playerHits.empty(); }, 3));
  const double caught = now() - seen;
  // The decision comes at the next chase step (every 0.5 s), the catch 1 s after it.
  EXPECT_GE(caught, 1.0);
  EXPECT_LE(caught, 1.55);
  EXPECT_EQ(old->playerHits.front().health, 0);
  EXPECT_TRUE(LevelEndLatch::of(world).outcome() == LevelEndLatch::Outcome::Lost);
  EXPECT_FALSE(panelShown());
  seconds(0.12);
  EXPECT_TRUE(panelShown());
  EXPECT_TRUE(brain->hudOverride);  // the guards stand down
  seconds(5);
  EXPECT_EQ(designCount("Mission9:Fail"), 1);
  EXPECT_EQ(designCount("SplashStart:MainMenuScreen:PlayButtonMainMenu:LevelScreen:Mission9:Fail"),
            1);
  EXPECT_FALSE(resultScreenShown());  // the in-game HUD does not end it a second time
}

}  // namespace
