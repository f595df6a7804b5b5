// Level 12's computer room in "Quorvale": the password is written on a wall,
// the panel slides in as the hero walks in and the game pauses; a wrong
// password pauses again half a second later, the right one switches every
// laser fence off and wins the level 2 s later.
#include <gtest/gtest.h>

#include <string>

#include "core/methods.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/level_end_latch.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

class ComputerRoom : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    ASSERT_NE(build(12), nullptr);
    frames(2);
    hero = world.find_with_tag("Fireman");
    room = world.find_with_tag("ComputerRoom");
    panel = world.find("ComputerPanel");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(room, nullptr) << "level 12 has its computer room";
    ASSERT_NE(panel, nullptr);
    hero->get<engine::NavMeshAgent>()->set_enabled(false);
  }
  std::string typed() {
    return panel->transform().find("PasswordText")->game_object().get<engine::TextMesh>()->text;
  }
  bool shows(const char* text) {
    return panel->transform().find(text)->game_object().active_self();
  }
  void press(const std::string& key) {
    world.service<engine::InputDriver>().press_ui_button(key);
    frames(1);
  }
  engine::GameObject* hero = nullptr;
  engine::GameObject* room = nullptr;
  engine::GameObject* panel = nullptr;
};

TEST_F(ComputerRoom, TheWrittenPasswordSwitchesTheLasersOffAndWins) {
  EXPECT_EQ(Constants::Password, "1444");
  bool written = false;
  for (engine::TextMesh* t : world.find_objects_of_type<engine::TextMesh>())
    written = written || t->text == Constants::Password;
  EXPECT_TRUE(written) << "the password is on a wall";
  EXPECT_EQ(world.find_all_with_tag("LaserFence").size(), 2u);

  hero->transform().set_position(room->transform().position());
  ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 3));
  EXPECT_NEAR(panel->transform().local_position().y, 0, 1e-3);

  press("BackKey");
  EXPECT_EQ(typed(), "");
  for (const char* k : {"1", "4", "4", "3", "9"}) press(k);
  EXPECT_EQ(typed(), "1443") << "a fifth key changes nothing";
  press("CheckKey");
  EXPECT_TRUE(shows("Wrong"));
  EXPECT_FALSE(Methods::isPausedVar);
  ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 1));
  EXPECT_FALSE(shows("Wrong"));

  press("BackKey");
  press("4");
  press("CheckKey");
  EXPECT_TRUE(shows("Correct"));
  EXPECT_TRUE(world.find_all_with_tag("LaserFence").empty()) << "every laser fence is off";
  const double checked = now();
  ASSERT_TRUE(until([&] { return LevelEndLatch::of(world).won(); }, 3));
  EXPECT_NEAR(now() - checked, 2, 0.05);
}

}  // namespace
}  // namespace vtest
