// The object tagged "Hud" with both HUDs as "Quorvale" sets them up (the
// in-game HUD with its result screen, the earlier HUD with its earlier result
// panel), play controls they share, and a hero with health, an audio source
// and a trigger volume for his pick-ups. Every static starts from its start
// value and the mission is running.
#pragma once

#include "tests/support/test_hero.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/services/analytics.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_win_fail.h"
#include "level_flow/level_win_fail_old.h"
#include "tests/core/core_fixture.h"

namespace vtest {

// Builds the scene in SetUp: the hero first, because the earlier HUD is handed a pointer to him,
// then both HUDs with their result objects. Tests call a HUD's methods directly, let time pass,
// and read the outcome through panelShown, resultScreenShown and designCount. The HUDs share
// hudItems but open different result objects, so the object that becomes active tells which way
// the level ended. Tests that need other statics, such as the selected level or the game mode, set
// them after SetUp.
class OldHudTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    LevelWinFail_old::isAdshowing = false;
    buildHero({0, 0, 0});
    buildHud();
    // The frame comes before the flags are set, so nothing a component does in its first frame can
    // overwrite them. Despite its name, isGameOver is true while the level runs, and the win test
    // expects false afterwards.
    frames(1);
    // The mission has started, as the begin button leaves it.
    Constants::isGameOver = true;
    Constants::isContinuePressed = true;
  }

  void buildHero(engine::Vec3 at) {
    TestHero h = build_test_hero(world, at);
    hero = h.object;
    heroHealth = h.health;
    heroAudio = hero->add<engine::AudioSource>();
    heroAudio->play_on_awake = false;
  }

  engine::TextMesh* text3d(const char* name, engine::GameObject& parent) {
    return world.create(name, &parent.transform())->add<engine::TextMesh>();
  }

  void buildHud() {
    hudObject = world.create("Hud");
    hudObject->set_tag(Constants::T_HUD);
    hud = hudObject->add<HudScript>();
    old = hudObject->add<HudScript_old>();
    hudItems = world.create("HudItems");
    hud->hudItems = hudItems;
    old->hudItems = hudItems;
    old->player = hero;
    old->playerLoose = world.create("LoseSound")->add<engine::AudioSource>();
    // Silent until told to play, so a playing source shows that a hit started it.
    old->playerLoose->play_on_awake = false;
    old->playerLoose->clip = engine::make_clip("lose", 2);
    old->timerText = text3d("Timer", *hudObject);

    engine::GameObject* screenObject = world.create("LevelWinFail");
    // Inactive from the start, so resultScreenShown() turns true only once something opens the
    // screen.
    screenObject->set_active(false);
    resultScreen = screenObject->add<LevelWinFail>();
    hud->levelFailComplete = resultScreen;

    panelObject = world.create("OldLevelFailComplete");
    panelObject->set_active(false);
    panelObject->add<AnimateTweenUsingPositionArray>()->positionTarget = {engine::Vec3{0, 0, 0},
                                                                          engine::Vec3{0, 1200, 0}};
    panelObject->add<engine::AudioSource>()->play_on_awake = false;
    panel = panelObject->add<LevelWinFail_old>();
    // The earlier HUD takes the panel's object, while the in-game HUD above takes the LevelWinFail
    // component itself.
    old->levelFailComplete = panelObject;
    panel->surenmkilled = text3d("SurvLast", *panelObject);
    panel->surMaxKilled = text3d("SurvMax", *panelObject);
    panel->cashcollected = text3d("SurvCash", *panelObject);
    panel->cashCollectedWin = text3d("CoinsWin", *panelObject);
    panel->medalsCollectedWin = text3d("CashWin", *panelObject);
    panel->ReviveTime = text3d("ReviveTime", *panelObject);
    panel->ReviveButton = world.create("ReviveButton", &panelObject->transform());
    panel->WinTitle = world.create("WinTitle", &panelObject->transform());
    panel->LoseTitle = world.create("LoseTitle", &panelObject->transform());
    panel->survivalTitle = world.create("SurvivalTitle", &panelObject->transform());
    // With the titles hidden, an active one shows that the panel chose it for this result.
    for (engine::GameObject* title :
         {panel->WinTitle.get(), panel->LoseTitle.get(), panel->survivalTitle.get()})
      title->set_active(false);
    panel->LevelFailSound = engine::make_clip("levelFail", 1);
  }

  int designCount(const std::string& text) {
    int n = 0;
    // Whole texts are compared, so the long "SplashStart:...:Mission5:Fail" does not count towards
    // "Mission5:Fail".
    for (const auto& t : world.service<engine::AnalyticsRecorder>().design_texts()) n += t == text;
    return n;
  }
  bool panelShown() const { return panelObject->active_self(); }
  bool resultScreenShown() const { return resultScreen->game_object().active_self(); }

  // Plain pointers to objects created in the world. A test that destroys one, as the riot win test
  // does with hud, must not use its pointer afterwards.
  engine::GameObject* hero = nullptr;
  HealthController* heroHealth = nullptr;
  engine::AudioSource* heroAudio = nullptr;
  engine::GameObject* hudObject = nullptr;
  engine::GameObject* hudItems = nullptr;
  HudScript* hud = nullptr;
  HudScript_old* old = nullptr;
  LevelWinFail* resultScreen = nullptr;
  engine::GameObject* panelObject = nullptr;
  LevelWinFail_old* panel = nullptr;
};

}  // namespace vtest
