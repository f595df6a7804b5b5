// The electric fence of "Quorvale": a level whose file sets
// "ElectricFenceLevel" gets one fence from the builder's template, and the
// hero who walks into it is hurt by his collector, card or no card. The real
// levels set no fence, so the level is built from a copy of level 1's file
// beside the real resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/resources/resources.h"
#include "level_content/electric_fence.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

constexpr const char* kLevels = "LevelDetails_Harlune";

// A resource folder that is the real one but for level 1's file, whose
// electric fence flag is `fence`.
std::string resources_with_fence(bool fence) {
  const fs::path real = engine::Resources::default_root();
  const fs::path dir = fs::path(::testing::TempDir()) /
                       ((fence ? "fence_on_" : "fence_off_") + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / kLevels);
  for (const fs::directory_entry& e : fs::directory_iterator(real))
    if (e.path().filename() != kLevels) fs::create_symlink(e.path(), dir / e.path().filename());
  for (const fs::directory_entry& e : fs::directory_iterator(real / kLevels))
    if (e.path().filename() != "Lvl1.json")
      fs::create_symlink(e.path(), dir / kLevels / e.path().filename());
  std::stringstream text;
  text << std::ifstream(real / kLevels / "Lvl1.json").rdbuf();
  std::string json = text.str();
  json.insert(json.find('{') + 1,
              std::string("\n  \"ElectricFenceLevel\": ") + (fence ? "true" : "false") + ",");
  std::ofstream(dir / kLevels / "Lvl1.json") << json;
  return dir.string();
}

struct FenceCase {
  bool flag;
  std::size_t fences;
};

class ElectricFenceLevel : public LevelSceneTest, public ::testing::WithParamInterface<FenceCase> {
 protected:
  void TearDown() override {
    LevelSceneTest::TearDown();
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_P(ElectricFenceLevel, TheFlagPlacesOneFenceThatHurtsTheHero) {
  const FenceCase& c = GetParam();
  folder = resources_with_fence(c.flag);
  world.service<engine::Resources>().set_root(folder.string());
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
