// One escape level played in the real "Quorvale" built from its level file:
// the mission start, the guards woken by the begin button, the hints taken
// in turn with the exit hidden until the last, the escape walk, the win and
// the result screen's coins.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level_content/level19_cine1.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_flow/begin_screen.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "player/follow.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

class Quorvale : public vtest::QuorvaleSceneTest {
 protected:
  void load(int level) {
    QuorvaleSceneTest::load(level);
    hud = world.find_object_of_type<HudScript>();
    begin = world.find_object_of_type<BeginScreen>();
    builder = world.find_object_of_type<TavrikSpawnManager>();
    hints = world.find_object_of_type<HintsSerialActivation>();
  }
  // Puts the hero on the mesh at the target, as a walk there would.
  void walk_to(const engine::GameObject& target) {
    engine::Vec3 p = target.transform().position();
    if (auto* agent = hero()->get<engine::NavMeshAgent>()) agent->warp(p);
    hero()->transform().set_position(p);
    seconds(0.2);
  }
  void press(const engine::Ref<engine::GameObject>& button) {
    ASSERT_TRUE(button && button->get<engine::Button>()->press());
  }

  HudScript* hud = nullptr;
  BeginScreen* begin = nullptr;
  TavrikSpawnManager* builder = nullptr;
  HintsSerialActivation* hints = nullptr;
};

TEST_F(Quorvale, Level12FromMissionStartToTheResultScreen) {
  PreferenceManager::setEscapeLevel(12);
  PreferenceManager::setPlayerCoins(24);
  load(12);
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(begin, nullptr);
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(hints, nullptr);
  ASSERT_NE(hero(), nullptr);

  // The mission texts come from the level file; the begin button follows the typing.
  ASSERT_TRUE(until([&] { return begin->beginButton->active_self(); }, 6));
  EXPECT_EQ(hud->Objective->text, "Take the records and escape");
  EXPECT_TRUE(designed("Mission12:Start"));
  for (AIController* brain : world.find_objects_of_type<AIController>(true))
    EXPECT_FALSE(brain->enabled()) << "guards sleep until the mission starts";
  press(begin->beginButton);
  EXPECT_TRUE(Constants::isGameOver);
  for (AIController* brain : world.find_objects_of_type<AIController>(true))
    EXPECT_TRUE(brain->enabled());

  engine::GameObject* exit = builder->escapeCheckPoint.get();
  ASSERT_NE(exit, nullptr);
  seconds(0.5);
  EXPECT_FALSE(exit->active_self()) << "the exit hides while hints remain";

  // Take every hint in turn: each shows when its turn comes.
  int taken = 0;
  while (HintDesc* next = hints->current()) {
    if (!next->IsAcTive) break;
    ASSERT_TRUE(until([&] { return next->game_object().active_self(); }, 2)) << "hint " << taken;
    walk_to(next->game_object());
    ++taken;
    EXPECT_EQ(PlayerLevelEndEscape::HINT_COUNT, taken);
    if (hints->current() && hints->current()->IsAcTive) {
      seconds(0.2);
      EXPECT_FALSE(exit->active_self()) << "after hint " << taken;
    }
  }
  ASSERT_GE(taken, 1);
  EXPECT_TRUE(designed("Mission12:CheckPoint1"));
  if (Constants::GuardKeyLevel) {
    seconds(0.3);
    EXPECT_FALSE(exit->active_self()) << "a guard-key level waits for the key";
    Constants::KeyEquipped = true;
  }
  ASSERT_TRUE(until([&] { return exit->active_self(); }, 1))
      << "the exit shows after the last hint";

  walk_to(*exit);
  ASSERT_TRUE(until([&] { return LevelEndLatch::of(world).won(); }, 1));
  EXPECT_TRUE(designed("Mission12:Success"));
  EXPECT_EQ(PreferenceManager::getEscapeLevel(), 13);
  LevelWinFail* result = hud->levelFailComplete.get();
  ASSERT_TRUE(until([&] { return result->game_object().active_self(); }, 2.5));
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LEVELFAILCOMPLETE);
  // The win's points and collected cash, and the one coin of the HUD's
  // level-up pop-up (the win raises the experience level).
  EXPECT_EQ(PreferenceManager::getPlayerCoins(),
            24 + builder->LevelPoint + Constants::cashcollected + 1);
  EXPECT_EQ(builder->LevelPoint, 34);
  EXPECT_TRUE(result->WinTitle->active_self());
  EXPECT_GE(Constants::StarsEarned, 1);
  EXPECT_EQ(PreferenceManager::getLevelStars(12, 1), 1);
}

}  // namespace

namespace {

TEST_F(Quorvale, TheZombieFlyByGlidesOutAndBackThenStartsTheMission) {
  load(12);
  ASSERT_NE(begin, nullptr);
  Follow* rig = world.find_object_of_type<Follow>();
  ASSERT_NE(rig, nullptr);
  engine::GameObject* view = make("ZombieView");
  view->transform().set_position({4, 6, -3});
  view->transform().set_euler_angles({20, 90, 0});
  engine::GameObject* back = make("CamReset");
  back->transform().set_position({-2, 3, 8});
  begin->cam = &rig->game_object();
  begin->camTarget = view;
  begin->camReset = back;
  engine::GameObject& cam = rig->game_object();

  begin->invoke("ShowZombies", 0);
  frames(1);
  EXPECT_FALSE(rig->enabled()) << "the rig lets go of the camera";
  EXPECT_NEAR(cam.transform().euler_angles().y, 90, 0.5f);
  seconds(4.1);
  EXPECT_LT(engine::distance(cam.transform().local_position(), {4, 6, -3}), 0.05f);

  seconds(0.9);  // 5 s: the way back begins
  const float away = engine::distance(cam.transform().position(), {-2, 3, 8});
  seconds(2.8);
  EXPECT_LT(engine::distance(cam.transform().position(), {-2, 3, 8}), away);
  EXPECT_FALSE(begin->missionStarted);
  seconds(0.3);  // 8 s: the mission starts and the rig takes over
  EXPECT_TRUE(begin->missionStarted);
  EXPECT_TRUE(rig->enabled());
  for (AIController* brain : world.find_objects_of_type<AIController>(true))
    EXPECT_TRUE(brain->enabled());
}

}  // namespace

namespace {

TEST_F(Quorvale, EveryBuildStartsTheLevelScriptsCountersAgain) {
  PlayerLevelEndEscape::HINT_COUNT = 4;
  Level19Cine1::playerGetFirstHint = 2;
  StopPlayerToOpenDoor::hintCount = 3;
  StopPlayerToOpenDoor::isPlayerHasKey = true;
  StopPlayerToOpenDoor::isPlayerShoot = true;
  load(4);
  EXPECT_EQ(PlayerLevelEndEscape::HINT_COUNT, 0);
  EXPECT_EQ(Level19Cine1::playerGetFirstHint, 0);
  EXPECT_EQ(StopPlayerToOpenDoor::hintCount, 0);
  EXPECT_FALSE(StopPlayerToOpenDoor::isPlayerHasKey);
  EXPECT_FALSE(StopPlayerToOpenDoor::isPlayerShoot);
}

}  // namespace
