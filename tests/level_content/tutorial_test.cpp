// The in-level lessons in the real "Quorvale": level 1's move-stick lesson
// and level 2's sneak, punch and kick lesson, stepped through as a player
// would by walking onto hints, into the guards' catch volumes and out, and
// the attack hint that any level's hint may ask for.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/agent_firing.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "enemies/enemy_petrol.h"
#include "enemies/super_move_follow.h"
#include "engine/animation/animator.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "level_content/enable_button.h"
#include "level_content/enable_colliders.h"
#include "level_content/enemy_tutorial.h"
#include "level_content/fire_tutorial.h"
#include "level_content/gun_firing_tutorial.h"
#include "level_content/super_move_enemies_manager.h"
#include "level_content/supermoveintroduction.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/hint_desc.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class Tutorial : public vtest::QuorvaleSceneTest {
 protected:
  void load(int level) {
    seen_ = design().size();
    QuorvaleSceneTest::load(level);
    Constants::isGameOver = true;  // the level runs
  }
  tutorialScripts& tutorial() {
    return *world.find_with_tag("CameraTutorial")->get<tutorialScripts>();
  }
  engine::Text& message() { return *tutorial().TutorialMsg; }
  bool shown(const engine::Ref<GameObject>& o) { return o && o->active_self(); }
  // What the message says while it shows; empty while it is hidden.
  std::string says() {
    return message().game_object().active_self() ? message().text : std::string();
  }
  std::vector<std::string> steps() {
    std::vector<std::string> out;
    const auto texts = design();
    for (std::size_t i = seen_; i < texts.size(); ++i)
      if (texts[i].rfind("Tutorial:", 0) == 0) out.push_back(texts[i]);
    return out;
  }
  void walk_to(Vec3 at) { ASSERT_TRUE(hero()->get<engine::NavMeshAgent>()->warp(at)); }
  GameObject* next_hint() {
    for (GameObject* h : world.find_all_with_tag("Hint"))
      if (h->active_in_hierarchy()) return h;
    return nullptr;
  }
  // Walks onto the hint that shows now; the message it left behind follows.
  void collect_hint() {
    GameObject* hint = next_hint();
    ASSERT_TRUE(hint);
    walk_to(hint->transform().position());
    ASSERT_TRUE(until([&] { return !hint->active_self(); }, 1));
  }
  std::vector<GameObject*> guards() { return world.find_all_with_tag("EnemyTank"); }
  void kill(GameObject* guard) {
    auto* h = guard->get<HealthController>();
    h->getHitWithDamage(h->health * 10, 0, 0);
  }
  // Stands the hero beside a guard, inside its catch volume.
  void meet(GameObject* guard) {
    walk_to(guard->transform().position() + Vec3{1.2f, 0, 0});
    frames(3);
  }
  Controller3DExample& controller() { return *hero()->get<Controller3DExample>(); }
  void sneak() { hero()->send_message("ModeChange"); }
  // The mission start panel's button: the play controls show.
  void begin() {
    auto& driver = world.service<engine::InputDriver>();
    ASSERT_TRUE(until(
        [&] {
          driver.press_ui_button("BeginButton");
          return tutorial().AttackButton->active_in_hierarchy();
        },
        10));
  }
  std::size_t seen_ = 0;
};

TEST_F(Tutorial, LevelOneTeachesTheStickStepByStepAndSavesItsFlagHalfASecondAfterTheSecondHint) {
  load(1);
  EXPECT_EQ(steps(), std::vector<std::string>{"Tutorial:Step1"});
  EXPECT_EQ(says(), "Use JoyStick to move forward.");
  EXPECT_TRUE(shown(tutorial().JoystickTutorial));
  EXPECT_FALSE(shown(tutorial().sneakPad)) << "no sneaking on the first level";
  EXPECT_FALSE(shown(tutorial().AttackButton));

  collect_hint();
  frames(1);
  EXPECT_EQ(steps(), (std::vector<std::string>{"Tutorial:Step1", "Tutorial:Step2"}));
  EXPECT_FALSE(shown(tutorial().JoystickTutorial));
  seconds(1.1);
  EXPECT_EQ(says(), "Move JoyStick left to move left side.");
  EXPECT_TRUE(shown(tutorial().JoystickTutorial_right));

  collect_hint();
  const double second = now();
  ASSERT_TRUE(until([&] { return pref("MovementTutorial") == 1; }, 2));
  EXPECT_NEAR(now() - second, 0.5, 0.05);
  EXPECT_EQ(says(), "Just move towards escape point.");
  EXPECT_FALSE(shown(tutorial().JoystickTutorial_right));
  EXPECT_FALSE(shown(tutorial().blackScreen));

  collect_hint();
  frames(1);
  EXPECT_EQ(steps(), (std::vector<std::string>{"Tutorial:Step1", "Tutorial:Step2", "Tutorial:Step3",
                                               "Tutorial:Step4"}));
  EXPECT_EQ(says(), "");
  seconds(2);
  EXPECT_EQ(steps().size(), 4u) << "each step once";
}

TEST_F(Tutorial, LevelOneHintsTakenTogetherStillRunEveryStepInOrder) {
  load(1);
  Constants::tutorialIncremental = 3;  // three hints in one frame
  seconds(2);
  EXPECT_EQ(steps(), (std::vector<std::string>{"Tutorial:Step1", "Tutorial:Step2", "Tutorial:Step3",
                                               "Tutorial:Step4"}));
  EXPECT_EQ(pref("MovementTutorial"), 1);
}

TEST_F(Tutorial, ADoneLessonShowsNothing) {
  struct Case {
    int level;
    const char* flag;
  };
  for (const Case& c : {Case{1, "MovementTutorial"}, Case{2, "FightTutorial"}}) {
    SCOPED_TRACE(c.level);
    prefs().set_int(c.flag, 1);
    load(c.level);
    const bool sneakPadBefore = shown(tutorial().sneakPad);
    seconds(3);
    for (int i = 0; i < 2 && next_hint(); ++i) collect_hint();
    seconds(1);
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(says(), "");
    EXPECT_FALSE(shown(tutorial().JoystickTutorial));
    EXPECT_FALSE(shown(tutorial().blackScreen));
    EXPECT_EQ(shown(tutorial().sneakPad), sneakPadBefore) << "left as the scene has it";
    EXPECT_FALSE(controller().JamJoystick);
  }
}

TEST_F(Tutorial, LevelTwoJamsTheStickUntilTheHeroSneaksAndOverwritesAnEarlierToggle) {
  load(2);
  EXPECT_EQ(says(), "Tap on Screen for sneak mode.");
  EXPECT_TRUE(shown(tutorial().sneakModeHand));
  sneak();  // too early: the lesson starts its wait at 2 s
  EXPECT_EQ(Constants::sneakMode, 1);
  seconds(1.5);
  EXPECT_FALSE(controller().JamJoystick);
  seconds(0.6);
  EXPECT_TRUE(controller().JamJoystick);
  EXPECT_EQ(Constants::sneakMode, 0);
  EXPECT_FALSE(shown(tutorial().HandFightButton));
  seconds(2);
  EXPECT_TRUE(controller().JamJoystick) << "still waiting for a sneak";

  sneak();  // stands up: the toggle before 2 s left the hero crouched
  sneak();
  ASSERT_EQ(Constants::sneakMode, 1);
  frames(2);
  EXPECT_FALSE(controller().JamJoystick);
  EXPECT_FALSE(shown(tutorial().sneakPad));
  EXPECT_FALSE(shown(tutorial().sneakModeHand));
  EXPECT_TRUE(shown(tutorial().JoystickTutorial));
}

TEST_F(Tutorial, LevelTwoPunchesAtTheFirstCatchVolumeAndKicksAtTheSecond) {
  load(2);
  seconds(2.1);
  sneak();
  frames(2);
  std::vector<GameObject*> g = guards();
  ASSERT_EQ(g.size(), 2u);

  meet(g[0]);
  EXPECT_EQ(Constants::tutorialIncremental, 1);
  frames(1);
  EXPECT_EQ(says(), "Tap on punch button.");
  EXPECT_TRUE(shown(tutorial().HandFightButton));
  EXPECT_TRUE(shown(tutorial().HandFightHand));
  walk_to(g[0]->transform().position() + Vec3{6, 0, 0});
  frames(3);
  meet(g[0]);
  EXPECT_EQ(Constants::tutorialIncremental, 1) << "a second entry counts nothing";

  seconds(0.2);
  kill(g[0]);
  frames(2);
  EXPECT_FALSE(controller().enabled()) << "the first kill takes the controls";
  seconds(2.4);
  EXPECT_FALSE(controller().enabled());
  seconds(0.2);
  EXPECT_TRUE(controller().enabled());
  EXPECT_EQ(message().text, " ");
  EXPECT_FALSE(shown(tutorial().HandFightButton));
  EXPECT_TRUE(tutorialScripts::guardRunTowardsPlayer);

  seconds(0.2);
  EXPECT_TRUE(shown(tutorial().JoystickTutorial));
  meet(g[1]);
  frames(1);
  EXPECT_EQ(says(), "Tap on kick button to attack.");
  EXPECT_TRUE(shown(tutorial().KickFightButton));
  EXPECT_TRUE(shown(tutorial().KickFightHand));
  EXPECT_FALSE(shown(tutorial().JoystickTutorial));
  kill(g[1]);
  frames(2);
  EXPECT_EQ(says(), "");
  EXPECT_FALSE(shown(tutorial().KickFightButton));
  EXPECT_EQ(Constants::tutorialIncremental, 4);
  EXPECT_EQ(pref("FightTutorial"), 0) << "saved only at the exit";
}

TEST_F(Tutorial, LevelTwoSavesItsFlagOnlyWhenTheExitFollowsBothKills) {
  struct Case {
    const char* name;
    bool bothKills;
    bool byBed;
    int flag;
  };
  const Case cases[] = {
      {"exit after two kills", true, false, 1},
      {"exit after no kill", false, false, 0},
      {"bed after two kills", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().set_int("FightTutorial", 0);
    load(2);
    seconds(2.1);
    sneak();
    frames(2);
    std::vector<GameObject*> g = guards();
    ASSERT_EQ(g.size(), 2u);
    if (c.bothKills) {
      meet(g[0]);
      kill(g[0]);
      seconds(3);
      meet(g[1]);
      kill(g[1]);
      seconds(0.5);
    }
    if (!c.byBed)
      while (next_hint()) collect_hint();
    GameObject* goal =
        c.byBed ? world.find("GoToSleep")
                : world.find_object_of_type<TavrikSpawnManager>()->escapeCheckPoint.get();
    ASSERT_TRUE(goal);
    ASSERT_TRUE(until([&] { return goal->active_in_hierarchy(); }, 3));
    walk_to(goal->transform().position());
    ASSERT_TRUE(until([&] { return LevelEndLatch::of(world).won(); }, 10));
    seconds(0.5);
    EXPECT_EQ(pref("FightTutorial"), c.flag);
  }
}

TEST_F(Tutorial, AnAttackHintShowsOnAnyLevelAndRocksWhileThePauseHolds) {
  for (int level : {1, 5, 12}) {
    SCOPED_TRACE(level);
    prefs().set_int("MovementTutorial", 1);
    load(level);
    begin();
    GameObject* hint = next_hint();
    ASSERT_TRUE(hint);
    hint->get<HintDesc>()->EnemyKillTutorial1 = true;
    collect_hint();
    seconds(0.1);
    EXPECT_EQ(steps(), std::vector<std::string>{"Tutorial:Step3"});
    EXPECT_EQ(says(), "Tap on attack button to kill \n the guard.");
    EXPECT_TRUE(shown(tutorial().AttackButton));
    GameObject* rocking = tutorial().AttackTutorial.get();
    ASSERT_TRUE(rocking && rocking->active_in_hierarchy());

    Methods::pauseGame();
    const float before = rocking->transform().local_euler_angles().z;
    world.step_frames(15);  // a quarter of its second, on real time
    const float during = rocking->transform().local_euler_angles().z;
    EXPECT_GT(during, before);
    EXPECT_LE(during, 5.01f);
    Methods::resumeGame();
  }
}

}  // namespace

namespace {

class GunLesson : public Tutorial {
 protected:
  supermoveintroduction& intro() {
    return *world.find_with_tag("superMoveObj")->get<supermoveintroduction>();
  }
  GameObject* fireStick() { return intro().firingJoystick.get(); }
  // A gun lying at his feet, as the guard's drops.
  void pick_up_gun() {
    GameObject* gun = make("DroppedGun");
    gun->set_tag("Gun");
    auto* box = gun->add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = {1, 2, 1};
    gun->transform().set_position(hero()->transform().position());
    ASSERT_TRUE(until([] { return Constants::gunEquiped; }, 1));
  }
  std::vector<GameObject*> walkers() {
    std::vector<GameObject*> out;
    for (auto& e : intro().enemies)
      if (e) out.push_back(e.get());
    return out;
  }
};

TEST_F(GunLesson, LevelThreeShowsThePickUpThenJamsTheStickWhileTheGuardsWalkUp) {
  load(3);
  seconds(1.1);
  EXPECT_EQ(says(), "Pick up the Gun");
  EXPECT_FALSE(fireStick()->active_self());
  EXPECT_FALSE(intro().punchButton->active_self());
  seconds(2);
  EXPECT_EQ(says(), "Pick up the Gun") << "until the pick-up";
  pick_up_gun();
  frames(1);
  EXPECT_EQ(message().text, " ");

  collect_hint();
  collect_hint();
  const double second = now();
  frames(2);
  EXPECT_TRUE(controller().JamJoystick);
  const std::vector<GameObject*> guards = walkers();
  ASSERT_EQ(guards.size(), 3u);
  for (GameObject* g : guards) {
    EXPECT_TRUE(g->get<superMoveFollow>()->enabled());
    EXPECT_FLOAT_EQ(g->get<EnemyPetrol>()->movementSpeed, 0.6f);
    EXPECT_FALSE(g->get<AIController>()->enabled());
  }

  // The wait ends when they have all arrived, or after forty tenths of a second.
  ASSERT_TRUE(until([&] { return says() == "Rotate Firing Joystick."; }, 6));
  const double waited = now() - second;
  EXPECT_TRUE(Constants::superMoveEnemyCount >= 3 || waited >= 4.4) << waited;
  EXPECT_LE(waited, 4.7);
  EXPECT_TRUE(fireStick()->active_self());
  EXPECT_TRUE(intro().HandAnim->active_self());

  kill(guards[0]);
  kill(guards[1]);
  seconds(1);
  EXPECT_EQ(says(), "Rotate Firing Joystick.");
  EXPECT_TRUE(controller().JamJoystick);
  kill(guards[2]);
  frames(2);
  EXPECT_EQ(says(), "Enter in the Helicopter to escape.");
  EXPECT_FALSE(controller().JamJoystick);
  EXPECT_FALSE(intro().HandAnim->active_self());
  EXPECT_EQ(pref("SuperMoveTutorial"), 1);
  for (GameObject* g : world.find_all_with_tag("EnemyTank"))
    EXPECT_TRUE(g->get<AIController>()->enabled());
}

TEST_F(GunLesson, TheWaitEndsAtOnceWhenEveryGuardHasArrived) {
  load(3);
  seconds(1.1);
  pick_up_gun();
  collect_hint();
  collect_hint();
  frames(1);
  Constants::superMoveEnemyCount = 3;
  const double second = now();
  ASSERT_TRUE(until([&] { return says() == "Rotate Firing Joystick."; }, 6));
  EXPECT_NEAR(now() - second, 0.6, 0.1);
}

TEST_F(GunLesson, ARetryStartsWithoutTheGunAndTheArrivals) {
  load(3);
  seconds(1.1);
  pick_up_gun();
  Constants::superMoveEnemyCount = 2;
  load(3);
  EXPECT_FALSE(Constants::gunEquiped);
  EXPECT_EQ(Constants::superMoveEnemyCount, 0);
  seconds(1.1);
  EXPECT_EQ(says(), "Pick up the Gun");
}

TEST_F(GunLesson, ADoneLessonStillSendsTheGuardsAtTheSecondHintAndShowsTheFireStick) {
  prefs().set_int("SuperMoveTutorial", 1);
  load(3);
  seconds(1.1);
  EXPECT_EQ(says(), "");
  collect_hint();
  collect_hint();
  frames(2);
  EXPECT_TRUE(fireStick()->active_self());
  const std::vector<GameObject*> guards = walkers();
  ASSERT_EQ(guards.size(), 3u);
  for (GameObject* g : guards) {
    EXPECT_TRUE(g->get<superMoveFollow>()->startFollow);
    EXPECT_FLOAT_EQ(g->get<EnemyPetrol>()->movementSpeed, 0.55f);
  }
}

TEST_F(Tutorial, TutorialCollidersShowOnTheFirstLevelsWhileTheirLessonIsDue) {
  struct Case {
    int level;
    const char* flag;
    bool set;
    bool colliders, collider4;
  };
  const Case cases[] = {
      {1, "MovementTutorial", false, true, false},  {1, "MovementTutorial", true, false, false},
      {2, "FightTutorial", false, true, false},     {2, "FightTutorial", true, false, false},
      {3, "SuperMoveTutorial", false, true, false}, {3, "SuperMoveTutorial", true, false, false},
      {4, "CartTutorial", false, false, true},      {4, "CartTutorial", true, false, false},
      {5, "MovementTutorial", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.set ? " done" : " due"));
    prefs().set_int(c.flag, c.set ? 1 : 0);
    load(c.level);
    auto* e = world.find_object_of_type<enableColliders>();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->colliders->active_self(), c.colliders);
    EXPECT_EQ(e->collider4->active_self(), c.collider4);
    prefs().set_int(c.flag, 0);
  }
}

TEST_F(Tutorial, TheFireVolumeCountsOncePerRunAndTheGunVolumeSetsItsCounter) {
  load(5);
  auto volume = [&](const char* name, Vec3 at) {
    GameObject* v = make(name);
    auto* box = v->add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = {1, 2, 1};
    v->transform().set_position(at);
    return v;
  };
  const Vec3 at = hero()->transform().position();
  volume("FireVolume", at + Vec3{3, 0, 0})->add<FireTutorial>();
  volume("SecondFireVolume", at + Vec3{-3, 0, 0})->add<FireTutorial>();
  volume("GunVolume", at + Vec3{0, 0, 3})->add<GunFiringTutorial>();
  frames(2);
  EXPECT_EQ(Constants::fireExtinguisherTutorial, 333);
  walk_to(at + Vec3{3, 0, 0});
  frames(3);
  EXPECT_EQ(Constants::fireExtinguisherTutorial, 334);
  walk_to(at + Vec3{-3, 0, 0});
  frames(3);
  EXPECT_EQ(Constants::fireExtinguisherTutorial, 334) << "once per run";
  EXPECT_EQ(Constants::gunFireTutorial, 0);
  walk_to(at + Vec3{0, 0, 3});
  frames(3);
  EXPECT_EQ(Constants::gunFireTutorial, 1);
}

class SetsByLevel : public vtest::CoreTest {};

TEST_F(SetsByLevel, TheManagerKeepsTheSetOfTheLevelASecondIn) {
  struct Case {
    int level;
    bool gun, magic;
  };
  for (const Case& c : {Case{3, true, false}, Case{600, false, true}, Case{5, true, true}}) {
    SCOPED_TRACE(c.level);
    Constants::Selected_Level = c.level;
    auto* m = make("Manager")->add<SuperMoveEnemiesManager>();
    m->GunFiringTutorial = make("GunSet");
    m->SuperMoveTutorial = make("MagicSet");
    seconds(0.9);
    EXPECT_TRUE(m->GunFiringTutorial->active_self() && m->SuperMoveTutorial->active_self());
    seconds(0.2);
    EXPECT_EQ(m->GunFiringTutorial->active_self(), c.gun);
    EXPECT_EQ(m->SuperMoveTutorial->active_self(), c.magic);
  }
}

}  // namespace

namespace {

class AxeLesson : public Tutorial {
 protected:
  EnableButton& tree() { return *world.find_object_of_type<EnableButton>(); }
  // A hint laid at the hero's feet, as the level's next one would show.
  void hint_here() {
    GameObject* h = make("ExtraHint");
    h->set_tag("Hint");
    auto* s = h->add<engine::SphereCollider>();
    s->is_trigger = true;
    s->radius = 0.7f;
    h->add<HintDesc>();
    h->transform().set_position(hero()->transform().position());
    ASSERT_TRUE(until([&] { return !h->active_self(); }, 1));
  }
  bool felled() { return !tree().treeUpperPortion->active_self(); }
};

TEST_F(AxeLesson, TheHandComesAfterTheSecondHintAndTheTreeFallsAfterTheThird) {
  load(6);
  EnableButton& b = tree();
  ASSERT_EQ(b.hintWait, 2);
  ASSERT_EQ(b.buttonWait, 3);
  const double start = now();
  collect_hint();
  hint_here();  // two hints within the first second: the lock counts one
  EXPECT_EQ(Constants::AxeTutorialInc, 1);
  seconds(1.1);
  hint_here();
  EXPECT_EQ(Constants::AxeTutorialInc, 2);
  seconds(0.5);
  EXPECT_FALSE(b.AxeTutorialHand->active_self()) << "never before 3 s from the start";
  ASSERT_TRUE(until([&] { return b.AxeTutorialHand->active_self(); }, 3));
  EXPECT_GE(now() - start, 3.0 - 1e-6);
  EXPECT_TRUE(controller().JamJoystick);
  for (auto& button : b.AxeTutorialDisableButtonList) EXPECT_FALSE(button->active_self());

  seconds(2);
  EXPECT_FALSE(felled()) << "the tree waits for the third hint";
  hint_here();
  EXPECT_EQ(Constants::AxeTutorialInc, 3);
  ASSERT_TRUE(until([&] { return pref("AxeTutorial") == 1; }, 1.5));
  EXPECT_FALSE(b.AxeTutorialHand->active_self());
  for (auto& button : b.AxeTutorialDisableButtonList) EXPECT_TRUE(button->active_self());
  EXPECT_TRUE(controller().JamJoystick) << "until the tree is down";

  ASSERT_TRUE(until([&] { return felled(); }, 3));
  GameObject* spear = b.spear.get();
  EXPECT_TRUE(spear->active_self());
  EXPECT_EQ(spear->transform().parent(), nullptr) << "loose, where it was";
  EXPECT_NEAR(spear->transform().position().y, 3.0f, 1e-3f);
  EXPECT_FALSE(controller().JamJoystick);
}

TEST_F(AxeLesson, TheAxeButtonFollowsTheHeroInAndOutOfTheTreesVolume) {
  prefs().set_int("AxeTutorial", 1);
  load(6);
  EnableButton& b = tree();
  const Vec3 at = b.TutorialTree->transform().position();
  walk_to(at + Vec3{1, 0, 0});
  frames(3);
  EXPECT_TRUE(b.axeButton->active_self());
  walk_to(at + Vec3{-6, 0, 0});
  frames(3);
  EXPECT_FALSE(b.axeButton->active_self());
  EXPECT_EQ(Constants::AxeTutorialInc, 0);
}

}  // namespace

namespace {

// The further lessons a scene may start by name, each run on level 5 (where
// no lesson of its own starts) with stand-ins for its scene objects.
class FurtherLessons : public Tutorial {
 protected:
  void SetUp() override {
    Tutorial::SetUp();
    fresh();
  }
  // A new play of level 5 with the shared values back at their start.
  void fresh() {
    vtest::reset_shared_statics(world);
    load(5);
    tutorialScripts& t = tutorial();
    for (auto* ref : {&t.GolfCartHand,
                      &t.GolfCartbtn,
                      &t.climbButtonHand,
                      &t.fireTutorialCollider,
                      &t.FireExtinguisherHand,
                      &t.gunCollider,
                      &t.gunFireHand,
                      &t.gunFireRotateHand,
                      &t.rotateAround,
                      &t.climbCollider,
                      &t.climbHand,
                      &t.climbDownHand,
                      &t.climbDownButton,
                      &t.climbJumpHand,
                      &t.level2LionCome,
                      &t.spearButton,
                      &t.spearButtonHand,
                      &t.SuperMoveHand,
                      &t.EnemyPointer,
                      &t.LastEnemy,
                      &t.truck,
                      &t.truckEndPoint,
                      &t.Camera_,
                      &t.JumpTut,
                      &t.JumpButton}) {
      *ref = make("StandIn");
      (*ref)->set_active(false);
    }
    t.LastEnemy->set_active(true);
  }
};

TEST_F(FurtherLessons, EachLessonWaitsOnItsValuesAndSavesItsFlag) {
  struct Case {
    const char* op;
    std::function<void()> before;  // the value that lets the first step pass
    const char* first;             // the message after it
    std::function<void()> finish;  // the values that end the lesson
    const char* flag;              // saved at its end ("" for none)
    std::function<bool(tutorialScripts&)> done;
  };
  auto nothing = [] {};
  const Case cases[] = {
      {"pickGun", [] { Constants::pickGun = 1; }, "Pickup the Gun.", [] { Constants::pickGun = 2; },
       "", [](tutorialScripts& t) { return !t.gunCollider->active_self(); }},
      {"ShowFlameThrowerText", nothing, "Pickup flame thrower to burn skeleton",
       [] { tutorialScripts::playerHasFlameThrower = true; }, "playerHasFlameThrower",
       [](tutorialScripts&) { return true; }},
      {"StartHunt", nothing, "Throw spear to Hunt", [] { tutorialScripts::huntSteps = 1; },
       "huntTutorial", [](tutorialScripts& t) { return !t.spearButtonHand->active_self(); }},
      {"RotateGun", nothing, "Rotate Firing Joystick", [] { Constants::gunFireRotateTutorial = 1; },
       "gunRotate", [](tutorialScripts& t) { return !t.gunFireRotateHand->active_self(); }},
      {"wait4door", [] { Constants::ladderPipeIncremental = 1; }, "Tap on the climb button.",
       [] { Constants::ladderPipeIncremental = 3; }, "CartTutorial",
       [](tutorialScripts& t) { return !t.JoystickTutorial->active_self(); }},
      {"startguideForCart", [] { Constants::is_inCart = true; },
       "Follow Arrow on your head to move forward.", [] { Constants::tutorialIncremental = 2; }, "",
       [](tutorialScripts& t) { return !t.JoystickTutorial->active_self(); }},
      {"superMoveTutorial", nothing, "", [] { Constants::tutorialIncremental = 1; }, "",
       [](tutorialScripts& t) { return !t.SuperMoveHand->active_self(); }},
      {"StartTutorial3Cinematic", nothing, "", [] { Constants::showTruck = true; }, "",
       [](tutorialScripts& t) { return t.truck->active_self() && t.truckEndPoint->active_self(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    fresh();
    tutorialScripts& t = tutorial();
    t.game_object().send_message(c.op);
    seconds(0.2);
    c.before();
    seconds(1.2);
    EXPECT_EQ(says(), c.first);
    if (*c.flag) {
      EXPECT_EQ(pref(c.flag), 0);
    }
    c.finish();
    seconds(0.5);
    EXPECT_TRUE(c.done(t));
    if (*c.flag) {
      EXPECT_EQ(pref(c.flag), 1);
    }
  }
}

TEST_F(FurtherLessons, TheExtinguisherLessonPassesItsSecondStepAtOnce) {
  tutorialScripts& t = tutorial();
  t.game_object().send_message("FireExtinguisherTutorial");
  frames(3);
  EXPECT_EQ(says(), "Tap Fire Extinguisher Button") << "the counter starts at 333";
  EXPECT_TRUE(t.FireExtinguisherHand->active_self());
  EXPECT_FALSE(controller().enabled());
  Constants::isFire = true;
  frames(2);
  EXPECT_TRUE(controller().enabled());
  EXPECT_EQ(pref("FireTutorial"), 1) << "333 is already past 2";
  EXPECT_FALSE(t.fireTutorialCollider->active_self());
}

TEST_F(FurtherLessons, GunFiringEndsWithinTwoFramesOfTheVolumeThenTheShot) {
  tutorialScripts& t = tutorial();
  t.game_object().send_message("UseGunTutorial");
  frames(5);
  EXPECT_FALSE(t.gunFireHand->active_self());
  Constants::gunFireTutorial = 1;
  frames(1);
  EXPECT_EQ(says(), "Move firing button.");
  Constants::gunFireTutorial = 2;
  frames(2);
  EXPECT_FALSE(t.gunFireHand->active_self());
  EXPECT_EQ(pref("gunFireTutorial"), 1);
}

TEST_F(FurtherLessons, TheLionStepRemovesEveryGuardThirtySecondsIn) {
  tutorialScripts& t = tutorial();
  ASSERT_FALSE(guards().empty());
  t.game_object().send_message("ClimbTreeTutorial");
  frames(2);
  EXPECT_TRUE(t.climbHand->active_self());
  tutorialScripts::isLionSeen = true;
  frames(2);
  EXPECT_EQ(says(), "Lion is coming towards you. Climb up the tree");
  tutorialScripts::climbStep = 1;
  frames(2);
  EXPECT_TRUE(t.level2LionCome->active_self());
  EXPECT_TRUE(tutorialScripts::isLion);
  seconds(29.5);
  EXPECT_FALSE(guards().empty());
  seconds(1);
  EXPECT_TRUE(guards().empty());
  EXPECT_FALSE(tutorialScripts::isLion);
}

TEST_F(FurtherLessons, TheSidewaysHintReportsTheFourthStepAtTheSecondHint) {
  tutorial().game_object().send_message("rotation");
  seconds(1.1);
  EXPECT_EQ(says(), "Move JoyStick left to move left side.");
  Constants::tutorialIncremental = 2;
  frames(2);
  EXPECT_EQ(steps(), std::vector<std::string>{"Tutorial:Step4"});
}

}  // namespace

namespace {

TEST_F(Tutorial, TheGuardHeldForTheCameraLessonStopsHisPatrolAndStandsAtTheEndOfHisWalk) {
  load(5);
  auto* held = make("EnemyTutorial")->add<EnemyTutorial>();
  seconds(0.9);
  EXPECT_FALSE(held->obj);
  // The first guard is on his way somewhere when the lesson takes him.
  GameObject* guard = world.find_with_tag("EnemyTank");
  auto* agent = guard->get<engine::NavMeshAgent>();
  ASSERT_TRUE(agent->warp(hero()->transform().position() + Vec3{0, 0, 4}));
  agent->set_destination(hero()->transform().position() + Vec3{0, 0, 1});
  seconds(0.2);
  ASSERT_EQ(held->obj.get(), guard);
  EXPECT_TRUE(held->flag) << "still walking";
  EXPECT_FALSE(guard->get<EnemyPetrol>()->enabled()) << "the camera lesson was never seen";
  frames(10);
  EXPECT_TRUE(held->flag);
  // He gets there: the walk is over and he stands.
  ASSERT_TRUE(agent->warp(hero()->transform().position() + Vec3{0, 0, 1}));
  agent->set_destination(guard->transform().position());
  frames(2);
  EXPECT_FALSE(held->flag);
  EXPECT_EQ(guard->get_in_children<engine::Animator>()->get_float("Translate"), 0);
  EXPECT_LT(agent->remaining_distance(), 0.3f);
}

}  // namespace
