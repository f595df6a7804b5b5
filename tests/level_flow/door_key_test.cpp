// Level 4's locked door and key in "Quorvale": the door stops the hero, the
// key button plays the unlock, gives control back 3 s later and the door
// swings to -90 degrees the shorter way.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/health_controller.h"
#include "enemies/ai_controller.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "level_flow/begin_screen.h"
#include "level_flow/tavrik_escape.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

class LevelDoor : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    ASSERT_NE(build(4), nullptr);
    frames(2);
    hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
    ASSERT_NE(hero, nullptr);
    controller = hero->get<Controller3DExample>();
    door = world.find("LockedDoor");
    // The mission starts: the play controls show.
    world.find_object_of_type<BeginScreen>()->onMissionContinuePressed();
    frames(2);
  }
  void placeHero(engine::Vec3 at) {
    auto* agent = hero->get<engine::NavMeshAgent>();
    agent->set_enabled(false);
    hero->transform().set_position(at);
    agent->set_enabled(true);
    frames(3);
  }
  engine::GameObject* keyButton() const {
    engine::Transform* t = world.find("HUDCanvas")->transform().find("HudItems/KeyButton");
    return t ? &t->game_object() : nullptr;
  }
  float doorYaw() const { return door->transform().euler_angles().y; }

  engine::GameObject* hero = nullptr;
  Controller3DExample* controller = nullptr;
  engine::GameObject* door = nullptr;
};

TEST_F(LevelDoor, TheKeyOpensTheDoorOnTheWayOut) {
  ASSERT_NE(door, nullptr) << "level 4 places its door";
  ASSERT_NE(keyButton(), nullptr);
  EXPECT_EQ(keyButton()->tag(), "KeyToOpen");
  EXPECT_FALSE(keyButton()->active_self());
  EXPECT_NEAR(doorYaw(), 0, 1e-3);

  placeHero(door->transform().position() + engine::Vec3(0, 0, -0.5f));
  EXPECT_FALSE(Constants::enableControls) << "the door touch takes control";
  EXPECT_TRUE(controller->JamJoystick);
  EXPECT_EQ(controller->DoorToUnlock.get(), door);
  ASSERT_TRUE(keyButton()->active_in_hierarchy());
  const int steps = Constants::tutorialIncremental;

  world.service<engine::InputDriver>().press_ui_button("KeyButton");
  frames(2);
  EXPECT_FALSE(keyButton()->active_self()) << "the press hides the key button";
  EXPECT_EQ(hero->get<engine::Animator>()->current_state(0).name, "FileTool");
  const double pressed = now();
  // Stepping out of the door's volume forgets the door; the unlock under way keeps it.
  controller->DoorToUnlock = nullptr;
  ASSERT_TRUE(until([&] { return Constants::enableControls; }, 3));
  EXPECT_NEAR(now() - pressed, 3, 0.05);
  EXPECT_FALSE(controller->JamJoystick);
  EXPECT_EQ(Constants::tutorialIncremental, steps + 1);
  EXPECT_TRUE(Constants::firsttimedoorunlocked);
  EXPECT_EQ(door->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::None);

  // The swing goes down through 359 towards 270, never round by 90 and 180.
  float lowest = 360;
  ASSERT_TRUE(until(
      [&] {
        float y = doorYaw();
        EXPECT_TRUE(y < 1 || y > 269) << y;
        if (y > 180) lowest = std::min(lowest, y);
        return std::fabs(engine::mathf::delta_angle(y, -90)) < 1;
      },
      15));
  frames(3);
  EXPECT_TRUE(controller->lerpCoBool) << "the swing ended and is ready for the next";
  EXPECT_NEAR(engine::mathf::delta_angle(doorYaw(), -90), 0, 1);
}

TEST_F(LevelDoor, TheKeyPickupShowsTheKeyButtonAndAPressThereGivesControlBackAtOnce) {
  // Level 4's key is the one its prisoner drops when he falls.
  engine::GameObject* prisoner = nullptr;
  for (engine::GameObject* g : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = g->get<AIController>(); brain && brain->have_key) prisoner = g;
  ASSERT_NE(prisoner, nullptr) << "level 4 has a prisoner with the key";
  seconds(2.5);  // the kill hub takes in the level's guards once it has settled
  prisoner->get<HealthController>()->getHitWithDamage(1000, 0, 0);
  engine::GameObject* key = nullptr;
  ASSERT_TRUE(until([&] { return (key = world.find_with_tag("Key")) != nullptr; }, 3));
  placeHero(key->transform().position());
  EXPECT_TRUE(Constants::KeyEquipped);
  ASSERT_TRUE(keyButton()->active_in_hierarchy());
  controller->DisableControls();  // as a stray jam would leave it
  world.service<engine::InputDriver>().press_ui_button("KeyButton");
  frames(2);
  EXPECT_TRUE(Constants::enableControls);
  EXPECT_FALSE(controller->JamJoystick);
}

}  // namespace
}  // namespace vtest
