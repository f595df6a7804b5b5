// The electric fence of "Quorvale": a level whose file sets
// "ElectricFenceLevel" gets one fence from the builder's template, and the
// hero who walks into it is hurt by his collector, card or no card. The real
// levels set no fence, so the level is built from a copy of level 1's file
// beside the real resources.
#include <gtest/gtest.h>

#include <string>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "level_content/electric_fence.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

using engine::GameObject;

struct FenceCase {
  bool flag;
  std::size_t fences;
};

class ElectricFenceLevel : public LevelSceneTest,
                           public ::testing::WithParamInterface<FenceCase> {};

TEST_P(ElectricFenceLevel, TheFlagPlacesOneFenceThatHurtsTheHero) {
  const FenceCase& c = GetParam();
  serve_edited_level(1, [&](std::string& json) {
    add_top_level(json, std::string("\n  \"ElectricFenceLevel\": ") + (c.flag ? "true" : "false"));
  });
  ASSERT_NE(build(1), nullptr);
  frames(2);
  for (GameObject* g : tagged("EnemyTank")) g->set_active(false);

  const auto fences = world.find_objects_of_type<ElectricFence>();
  ASSERT_EQ(fences.size(), c.fences);
  if (fences.empty()) return;
  GameObject& fence = fences[0]->game_object();
  EXPECT_TRUE(fence.compare_tag("ElectricFence"));

  GameObject* hero = world.find_with_tag("Fireman");
  ASSERT_NE(hero, nullptr);
  hero->get<engine::NavMeshAgent>()->set_enabled(false);
  auto* health = hero->get<HealthController>();
  health->health = 1000;
  Constants::CardEquiped = true;  // the card lets him through beams, not fences
  hero->transform().set_position(fence.transform().position());
  frames(3);
  EXPECT_FLOAT_EQ(health->health, 890);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElectricFenceLevel,
                         ::testing::Values(FenceCase{true, 1}, FenceCase{false, 0}),
                         [](const auto& info) {
                           return info.param.flag ? std::string("Set") : std::string("Unset");
                         });

}  // namespace
}  // namespace vtest
