/*
 * Builds the in-game HUD as a tree of objects under one canvas and hands each script the objects
 * and components it drives. HudScript sits on an object of its own beside the canvas, while the
 * start panel, the result panel and the level-up pop-up carry their own scripts; the play controls
 * are shared between the HUDs and the first two panels by pointer. Order matters: the play
 * controls come first because the panels take them, and the earlier HUD comes last because it
 * copies them from the finished HudScript.
 */
#include "content/scenes/quorvale_hud.h"

#include "content/scenes/hero_action_buttons.h"
#include "content/scenes/quorvale_old_hud.h"
#include "content/scenes/scene_ui.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/begin_screen.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_win_fail.h"
#include "menus/level_up_script.h"

namespace content {

namespace {

using engine::GameObject;
using scene_ui::button;
using scene_ui::node;

// Answers the component, not its object, so the result goes straight into a script's field.
// Without `shown` the text stays empty until something writes to it.
engine::Text* text(engine::World& world, const char* name, GameObject& parent,
                   std::string shown = {}) {
  auto* t = node(world, name, parent)->add<engine::Text>();
  t->text = std::move(shown);
  return t;
}

// A panel that slides between its shown place (entry 0) and its hidden one
// (entry 1) and starts hidden.
AnimateTweenUsingPositionArray* slide(GameObject& panel, engine::Vec3 hidden) {
  // Entry 1 and the starting position are the same vector, so the panel stands where its tween has
  // the hidden place. The start panel, for example, gets y 0 and y -1200 as its entries and stands
  // at -1200. Positions are local, so they count from the parent.
  auto* tween = panel.add<AnimateTweenUsingPositionArray>();
  tween->positionTarget = {engine::Vec3{0, 0, 0}, hidden};
  panel.transform().set_local_position(hidden);
  return tween;
}

}  // namespace

// Has to run before the props, rides and prison stories are built: the props look for the canvas
// by the name "HUDCanvas" and give up without it, and the other two find HudScript by type and
// leave out their button wiring when there is none.
GameObject* build_quorvale_hud(engine::World& world) {
  GameObject* canvas = world.create("HUDCanvas");
  canvas->add<engine::Canvas>();

  GameObject* hudObject = world.create("Hud");
  hudObject->set_tag("Hud");
  auto* typing = hudObject->add<engine::AudioSource>();
  typing->play_on_awake = false;
  auto* hud = hudObject->add<HudScript>();
  // The earlier HUD's builder looks for this component on the object and adds one only when it is
  // missing, so the object ends up with a single copy.
  hudObject->add<HudScript_old>();

  // --- play controls and readouts -------------------------------------------------
  GameObject* items = node(world, "HudItems", *canvas, false);
  // The start and result panels get this same object, so switching it turns the buttons and
  // readouts beneath it on or off together.
  hud->hudItems = items;
  hud->txtCash = text(world, "CashText", *items, "0");
  hud->txtCoin = text(world, "CoinText", *items);
  hud->txtEnemyCount = text(world, "EnemyCountText", *items);
  hud->timerText = text(world, "TimerText", *items);
  GameObject* bar = node(world, "HealthBar", *items);
  hud->HealthBar = bar->add<engine::Image>();
  // Handlers are given by name as strings, so renaming a HudScript method means changing its
  // string here as well. The object names matter too: the lift and the cell-block lock look up
  // "PunchButton" and "KickButton" under the play controls, the lift also "PauseButton", and a
  // renamed one is not found.
  button(world, "PunchButton", *items, hud, "punch");
  button(world, "KickButton", *items, hud, "kick");
  button(world, "SuperMoveButton", *items, hud, "superMove");
  button(world, "AxeButton", *items, hud, "UseAxe");
  button(world, "TorchButton", *items, hud, "TestTourch");
  button(world, "ClimbButton", *items, hud, "Climbing");
  button(world, "ClimbDownButton", *items, hud, "ClimbDown");
  GameObject* freeze = button(world, "FreezeButton", *items, hud, "FreezeEnemies");
  hud->SuperMoveFiller = node(world, "SuperMoveFiller", *freeze)->add<engine::Image>();
  build_hero_action_buttons(world, *items);
  GameObject* pauseButton = button(world, "PauseButton", *items, hud, "onPause");
  GameObject* sound = button(world, "SoundButton", *items, hud, "OnSound");
  hud->SoundText = node(world, "SoundText", *sound)->add<engine::TextMesh>();
  // The aim and the pop-ups after it hang from the canvas, not from the play controls, so
  // switching the controls off does not take them along.
  hud->aim = node(world, "Aim", *canvas);
  hud->hitSprite = node(world, "HitSprite", *canvas, false);
  hud->CivilianWarning = node(world, "CivilianWarning", *canvas, false);
  hud->MissionDetailsDialog = node(world, "MissionDetails", *canvas, false);
  hud->failReasonText = text(world, "FailReasonText", *canvas);
  GameObject* miniMap = node(world, "MiniMap", *canvas, false);
  hud->map = miniMap;
  hud->RateUs = node(world, "RateUs", *canvas, false);

  // --- mission start panel -----------------------------------------------------------
  GameObject* start = node(world, "MissionStartPanel", *canvas);
  auto* startSlide = slide(*start, {0, -1200, 0});
  auto* begin = start->add<BeginScreen>();
  hud->beginScreen = startSlide;
  hud->missionTitle = text(world, "MissionTitle", *start);
  hud->Objective = text(world, "Objective", *start);
  hud->Target = text(world, "Target", *start);
  hud->Intel = text(world, "Intel", *start);
  hud->WinMsg = text(world, "WinMessage", *start);
  hud->FailMsg = text(world, "FailMessage", *start);
  // HudScript and BeginScreen hold the same tween, so a slide started by either moves the one
  // panel.
  begin->BeginScreenPanal = startSlide;
  begin->beginButtonAnimate = node(world, "BeginButtonAnimate", *start, false);
  begin->beginButton =
      button(world, "BeginButton", *start, begin, "onMissionContinuePressed", false);
  begin->HudItems = items;
  begin->pauseBtn = pauseButton;
  begin->miniMap = miniMap;
  begin->hudscript = hud;

  // --- result panel --------------------------------------------------------------------
  // Created switched off: the level end switches it on and its set-up runs then.
  GameObject* result = node(world, "LevelWinFail", *canvas, false);
  auto* resultSlide = slide(*result, {0, 1200, 0});
  GameObject* bottom = node(world, "BottomArea", *result);
  // The bottom area is a child of the result panel, so its offset adds to the panel's. Bringing
  // only the panel to 0 would leave it at -400, which is why it needs a slide of its own.
  auto* bottomSlide = slide(*bottom, {0, -400, 0});
  auto* screen = result->add<LevelWinFail>();
  // The reference is to the script on a panel that is still off; the fields below are filled
  // before the panel is first switched on, so its set-up finds them ready.
  hud->levelFailComplete = screen;
  screen->MainScreen = resultSlide;
  screen->BottomArea = bottomSlide;
  screen->HudItems = items;
  screen->bgscreenWin = node(world, "WinBackground", *result);
  screen->bgscreenFail = node(world, "FailBackground", *result);
  screen->WinTitle = node(world, "WinTitle", *result);
  screen->LoseTitle = node(world, "LoseTitle", *result);
  screen->CashReward = text(world, "CashReward", *result);
  screen->HeadShots = text(world, "HeadShots", *result);
  screen->TotalReward = text(world, "TotalReward", *result);
  screen->Coins = text(world, "Coins", *result);
  screen->ValuableCoins = text(world, "ValuableCoins", *result);
  screen->TotalCoins = text(world, "TotalCoins", *result);
  screen->LevelData = node(world, "LevelData", *result);
  GameObject* board = node(world, "LeaderBoard", *result);
  screen->LeaderBoard = board;
  screen->LeaderBoardBody = node(world, "LeaderBoardBody", *board);
  screen->LoadingLB = text(world, "LoadingLB", *board);
  // Makes five default entries, so indices 0 to 4 are valid from the start; their contents are not
  // set here.
  screen->LBData.resize(5);
  screen->NextButton = button(world, "NextButton", *bottom, screen, "OnNext");
  screen->RetryButton = button(world, "RetryButton", *bottom, screen, "OnRetry");
  screen->MenuButton = button(world, "MenuButton", *bottom, screen, "OnMainMenu");
  screen->EmptyObject = node(world, "EmptyObject", *bottom, false);
  screen->BottomBarFailed = node(world, "BottomBarFailed", *result);
  button(world, "MoreGamesButton", *bottom, screen, "OnMoreGames");

  // --- pause panel -----------------------------------------------------------------------
  GameObject* pause = node(world, "PausePanel", *canvas, false);
  // This panel has no tween or script: it is shown by switching it on, and its two buttons answer
  // to HudScript.
  hud->pausePanel = pause;
  button(world, "YesButton", *pause, hud, "onPauseYes");
  button(world, "NoButton", *pause, hud, "onPauseNo");

  // --- level-up pop-up ------------------------------------------------------------------
  // It registers with the menu controller as it starts, so a level-up at the
  // level's end shows this one.
  GameObject* level_up = node(world, "LevelUp", *canvas);
  // Hidden by position alone. The object has to stay switched on, or its script would not start
  // and so would not register.
  slide(*level_up, {0, 2200, 0});
  auto* popup = level_up->add<LevelUpScript>();
  popup->LevelNo = text(world, "LevelNo", *level_up);
  popup->levelUpReward = text(world, "LevelUpReward", *level_up);
  button(world, "Proceed", *level_up, popup, "OnProceed");

  // --- hint sequence -----------------------------------------------------------------------
  GameObject* hints = world.create("HintSerializer");
  // Stands outside the canvas. The computer panel's builder finds the hint component by type, so
  // it must exist before the props are built.
  hints->set_tag("HintSerializer");
  hints->add<HintsSerialActivation>();
  build_quorvale_old_hud(world, *hudObject, *canvas);
  return hudObject;
}

}  // namespace content
