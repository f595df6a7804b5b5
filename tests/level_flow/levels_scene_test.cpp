// "Quorvale" built from the level files, headless: what the builder places
// and sets on the first frame, the mission start, survival's stream of
// guards, development mode, the way back to the menu from a missing level,
// and a path from the hero to every hint and to the escape point.
#include <gtest/gtest.h>

#include "combat/weapon_collision_check.h"
#include "content/scenes/quorvale.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down_enemy_script.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/resources/resources.h"
#include "level_flow/hint_desc.h"
#include "tests/level_flow/levels_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

using vtest::flat_distance;

class QuorvaleLevel : public vtest::LevelSceneTest {};

TEST_F(QuorvaleLevel, Level12IsPlacedInTheFirstFrame) {
  // Leftovers of an earlier level, which the builder must clear.
  Constants::isBasketPic = true;
  Constants::isLevelComplete = true;
  Constants::isContinuePressed = true;
  Constants::AttackEnabled = false;
  Constants::GuardKeyLevel = true;
  Constants::KeyEquipped = true;
  Constants::enemieskilledinSession = 7;
  Constants::CardEquiped = true;
  Constants::firsttimedoorunlocked = true;
  Constants::shouldRotateCamera = true;
  Constants::ColorChangedVariable = false;
  Constants::InDoorCollider = true;
  Constants::FileCutRemains = 0;
  Constants::startMission = false;

  TavrikSpawnManager* b = build(12);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->defLoaded);
  const TavrikSpawnDef& d = b->def;

  EXPECT_FALSE(Constants::isBasketPic);
  EXPECT_FALSE(Constants::isLevelComplete);
  EXPECT_FALSE(Constants::isContinuePressed);
  EXPECT_TRUE(Constants::AttackEnabled);
  EXPECT_FALSE(Constants::GuardKeyLevel);
  EXPECT_FALSE(Constants::KeyEquipped);
  EXPECT_EQ(Constants::enemieskilledinSession, 0);
  EXPECT_FALSE(Constants::CardEquiped);
  EXPECT_FALSE(Constants::firsttimedoorunlocked);
  EXPECT_FALSE(Constants::shouldRotateCamera);  // an escape level keeps the camera
  EXPECT_TRUE(Constants::ColorChangedVariable);
  EXPECT_FALSE(Constants::InDoorCollider);
  EXPECT_EQ(Constants::FileCutRemains, 3);
  EXPECT_TRUE(Constants::startMission);
  EXPECT_EQ(Constants::Objective, d.levelDescription);
  EXPECT_EQ(b->missionstring, Constants::ResolveTextSize(d.levelDescription, 25));
  EXPECT_EQ(Constants::timeToCompleteLevel, d.levelDuration);
  EXPECT_EQ(Constants::Password, d.password);
  EXPECT_EQ(Constants::SelectedCamAngle, d.CameraAngle);
  EXPECT_TRUE(designed("Mission12:Start"));

  // The guards, in definition order, numbered for the heat meter, asleep.
  std::vector<GameObject*> guards = tagged("EnemyTank");
  ASSERT_EQ(static_cast<int>(guards.size()), 5);
  EXPECT_EQ(Constants::totalEnemies, 5);
  ASSERT_EQ(b->enemyObjects.size(), 5u);
  for (std::size_t i = 0; i < guards.size(); ++i) {
    GameObject* g = b->enemyObjects[i].get();
    ASSERT_NE(g, nullptr);
    EXPECT_LT(flat_distance(g->transform().position(), d.positions[i].pose.position), 0.5f);
    auto* sensor =
        g->transform().find("Cool Down Sensor")->game_object().get<CoolDownEnemyScript>();
    EXPECT_EQ(sensor->ENEMY_ID, static_cast<int>(i) + 1);
    EXPECT_FALSE(g->get<AIController>()->enabled()) << "guard " << i;
    EXPECT_FLOAT_EQ(g->get_in_children<WeaponCollisionCheck>(true)->hitDamage,
                    d.positions[i].data->damage);
  }

  // The hero, the hints, the checkpoint and the props.
  GameObject* hero = world.find_with_tag("PlayerPosition");
  EXPECT_LT(flat_distance(hero->transform().position(), d.playerPosition->position), 1e-3f);
  for (std::size_t i = 0; i < b->PopUpDes.size(); ++i) {
    HintDesc* h = b->PopUpDes[i].get();
    EXPECT_EQ(h->IsAcTive, i < d.PopUpDes.size()) << "hint " << i;
    if (i < d.PopUpDes.size()) {
      EXPECT_EQ(h->desc, d.PopUpDes[i].data->desc);
      EXPECT_LT(flat_distance(h->transform().position(), d.PopUpDes[i].pose.position), 1e-3f);
    }
  }
  GameObject* checkpoint = b->escapeCheckPoint.get();
  EXPECT_TRUE(checkpoint->active_self());
  EXPECT_LT(flat_distance(checkpoint->transform().position(), d.EscapeCheckPint->position), 1e-3f);
  const std::pair<const char*, const std::optional<Pose>*> props[] = {
      {"Key", &d.Key}, {"Cash", &d.Cash}, {"FirstAid", &d.firstAid}};
  for (const auto& [tag, pose] : props) {
    ASSERT_TRUE(pose->has_value()) << tag;
    GameObject* prop = world.find_with_tag(tag);
    ASSERT_NE(prop, nullptr) << tag;
    EXPECT_LT(flat_distance(prop->transform().position(), (*pose)->position), 1e-3f) << tag;
  }

  // The point reward arrives one physics step after the build, not before.
  EXPECT_EQ(b->LevelPoint, 10);
  const auto steps = world.time().fixed_step_count();
  while (world.time().fixed_step_count() == steps) {
    EXPECT_EQ(b->LevelPoint, 10);
    frames(1);
  }
  EXPECT_EQ(b->LevelPoint, d.LevelPoint);
  EXPECT_NE(d.LevelPoint, 10);

  // The mission start wakes them, with their own start delays.
  b->EnableEnemiesAndKids();
  for (std::size_t i = 0; i < b->enemyObjects.size(); ++i) {
    auto* brain = b->enemyObjects[i]->get<AIController>();
    EXPECT_TRUE(brain->enabled());
    EXPECT_FLOAT_EQ(brain->ActivateAfter, d.positions[i].data->ActivateAfter);
  }
}

// The board starts in development mode, in which the builder plays its own
// level; the start-up root turns it off unless the settings ask for it.
TEST_F(QuorvaleLevel, DevelopmentModeFromTheSettingsReplacesTheChosenLevel) {
  for (bool dev : {true, false}) {
    SCOPED_TRACE(dev ? "devMode" : "no devMode");
    world.settings().set_bool("devMode", dev);
    Constants::is_Dev_mode = true;
    persistent = false;
    TavrikSpawnManager* b = load(12);
    b->selectedLevel = 5;
    frames(1);
    EXPECT_EQ(Constants::Selected_Level, dev ? 5 : 12);
    EXPECT_TRUE(designed(dev ? "Mission5:Start" : "Mission12:Start"));
    EXPECT_EQ(Constants::totalEnemies, static_cast<int>(b->def.positions.size()));
  }
}

TEST_F(QuorvaleLevel, AMissingLevelGoesBackToTheMenuThroughTheLoadingScene) {
  Constants::totalEnemies = -1;
  engine::Ref<TavrikSpawnManager> b = load(99);
  ASSERT_TRUE(b);
  frames(1);
  // Nothing was built from the missing file, and the scene is already left.
  EXPECT_TRUE(logged("LevelDetails_Harlune/Lvl99"));
  EXPECT_EQ(Constants::totalEnemies, -1);
  EXPECT_FALSE(Constants::startMission);
  EXPECT_FALSE(designed("Mission99:Start"));
  EXPECT_FALSE(b);
  ASSERT_TRUE(until([&] { return world.active_scene() == "Menu"; }, 20));
  ASSERT_GE(scenes.size(), 3u);
  EXPECT_EQ(scenes[scenes.size() - 3], "Quorvale");
  EXPECT_EQ(scenes[scenes.size() - 2], "LoadingScene");
  EXPECT_EQ(scenes.back(), "Menu");
}

TEST_F(QuorvaleLevel, SurvivalSendsGuardsTwoSecondsApartUpToTheLimit) {
  TavrikSpawnManager* b = load(1, Constants::GAME_MODE::SURVIVAL);
  ASSERT_NE(b, nullptr);
  b->maxspawned = 6;  // seven guards out at most while none is killed
  // Keeps the hero alive through the test: the spawning stops at his death.
  world.find_with_tag("Fireman")->get<HealthController>()->freezeMe = true;
  frames(1);
  ASSERT_TRUE(b->defLoaded);
  EXPECT_TRUE(b->survival_mode_started);
  EXPECT_FALSE(designed("Mission1:Start"));

  std::vector<double> sent_at;
  std::size_t seen = 0;
  const double start = now();
  while (now() - start < 20) {
    if (b->enemyObjects.size() > seen) {
      seen = b->enemyObjects.size();
      sent_at.push_back(now() - start);
      GameObject* g = b->enemyObjects.back().get();
      auto* brain = g->get<AIController>();
      EXPECT_TRUE(brain->enabled() && brain->isEnabled) << "guard " << seen << " is asleep";
      EXPECT_FLOAT_EQ(brain->runThreshold, b->def.runThreshold);
    }
    frames(1);
  }
  ASSERT_EQ(sent_at.size(), 7u);
  for (std::size_t i = 1; i < sent_at.size(); ++i)
    EXPECT_NEAR(sent_at[i] - sent_at[i - 1], 2.0, 0.05) << "guard " << i + 1;
  const float hits[] = {2, 3, 4, 5, 1, 2, 3};  // (sent % 5) + 1
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_FLOAT_EQ(b->enemyObjects[i]->get_in_children<WeaponCollisionCheck>(true)->hitDamage,
                    hits[i]);

  // Two kills make room for two more.
  Constants::lastSurvKilled = 2;
  seconds(5);
  EXPECT_EQ(b->enemyObjects.size(), 9u);

  // The mission start only reads definition entries for guards placed from
  // them; survival guards have none.
  b->EnableEnemiesAndKids();
  for (auto& g : b->enemyObjects) EXPECT_TRUE(g->get<AIController>()->enabled());
}

TEST_F(QuorvaleLevel, SurvivalWithoutGuardPositionsSendsNoGuard) {
  TavrikSpawnManager* b = load(1, Constants::GAME_MODE::SURVIVAL);
  frames(1);
  b->stop_all_routines();
  b->enemyObjects.clear();
  b->def.positions.clear();
  b->start_routine("SurvivalSpawning");
  seconds(5);
  EXPECT_TRUE(b->enemyObjects.empty());
  EXPECT_TRUE(logged("no guard is sent"));
}

// Every level can be won from a fresh save with its hints and the escape
// point: the hero has a path to each hint and to the checkpoint.
TEST_F(QuorvaleLevel, EveryLevelBuildsWithAPathToEachHintAndTheEscapePoint) {
  for (int n = 1; n <= 21; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    TavrikSpawnManager* b = build(n);
    ASSERT_TRUE(b && b->defLoaded);
    EXPECT_EQ(static_cast<int>(tagged("EnemyTank").size()), Constants::totalEnemies);
    auto& nav = world.service<engine::NavMesh>();
    ASSERT_TRUE(nav.has_mesh());
    Vec3 from = b->def.playerPosition->position;
    std::vector<Vec3> goals{b->def.EscapeCheckPint->position};
    for (const auto& h : b->def.PopUpDes) goals.push_back(h.pose.position);
    for (Vec3 goal : goals) {
      std::vector<Vec3> corners;
      goal.y = 0;
      EXPECT_EQ(nav.calculate_path(from, goal, corners), engine::NavPathStatus::Complete)
          << "no way to (" << goal.x << ", " << goal.z << ")";
    }
  }
}

}  // namespace
