/*
 * Adds the earlier HUD's readouts, critical-shot banner and result panel under the shared canvas
 * and ties them to HudScript_old. That script and the newer HudScript sit on the same object and
 * use one set of play controls, so the newer HUD must have its controls before this runs. The
 * result panel's buttons report to HudScript_old, while its texts and titles are held by
 * LevelWinFail_old on the panel itself.
 */
#include "content/scenes/quorvale_old_hud.h"

#include "content/scenes/scene_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/critical_shot.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_win_fail_old.h"
#include "level_flow/tavrik_spawn_manager.h"

namespace content {

namespace {

using engine::GameObject;
using scene_ui::button;
using scene_ui::node;

engine::TextMesh* text3d(engine::World& world, const char* name, GameObject& parent) {
  return node(world, name, parent)->add<engine::TextMesh>();
}

}  // namespace

void build_quorvale_old_hud(engine::World& world, GameObject& hudObject, GameObject& canvas) {
  // Works whether or not the caller has already added the script, and never adds a second one.
  auto* old = hudObject.get<HudScript_old>();
  if (!old) old = hudObject.add<HudScript_old>();
  // Copies the pointer as it is now: a HudScript whose controls are set later would leave this one
  // without them.
  if (auto* hud = hudObject.get<HudScript>()) old->hudItems = hud->hudItems;
  // Looked up once, at build time, so the spawn manager must already be in the world for this
  // reference to be set.
  old->spawnManager = world.find_object_of_type<TavrikSpawnManager>(true);

  GameObject* root = node(world, "OldHud", canvas);
  old->txtCash = text3d(world, "OldCashText", *root);
  old->timerText = text3d(world, "OldTimerText", *root);
  old->missionDetail = text3d(world, "MissionDetail", *root);
  old->missionDetail1 = text3d(world, "MissionDetailNight", *root);
  // The banner's script sits on the banner itself, and both stay idle until the object is switched
  // on.
  GameObject* banner = node(world, "CriticalShot", *root, false);
  banner->add<critical_shot>();
  old->CriticalShot = banner;

  // The earlier result panel: created switched off, its set-up runs when the
  // earlier HUD switches it on.
  GameObject* panel = node(world, "OldLevelFailComplete", *root, false);
  auto* slide = panel->add<AnimateTweenUsingPositionArray>();
  // Entry 0 is the shown place and entry 1 the hidden one, 1200 higher; the panel is put at entry
  // 1 to match.
  slide->positionTarget = {engine::Vec3{0, 0, 0}, engine::Vec3{0, 1200, 0}};
  panel->transform().set_local_position({0, 1200, 0});
  // Without this the source would play by itself as soon as the panel is switched on.
  panel->add<engine::AudioSource>()->play_on_awake = false;
  auto* result = panel->add<LevelWinFail_old>();
  old->levelFailComplete = panel;
  // Relies on the copy made at the top; without a HudScript on the object there is nothing new to
  // pass on here.
  result->HudItems = old->hudItems;
  result->WinTitle = node(world, "WinTitle", *panel, false);
  result->LoseTitle = node(world, "LoseTitle", *panel, false);
  result->survivalTitle = node(world, "SurvivalTitle", *panel, false);
  result->surenmkilled = text3d(world, "SurvLast", *panel);
  result->surMaxKilled = text3d(world, "SurvMax", *panel);
  result->cashcollected = text3d(world, "SurvCash", *panel);
  result->medalsCollectedWin = text3d(world, "CashWin", *panel);
  result->medalsCollectedLose = text3d(world, "CashLose", *panel);
  result->cashCollectedWin = text3d(world, "CoinsWin", *panel);
  result->ReviveTime = text3d(world, "ReviveTime", *panel);
  // The panel's script keeps the revive and menu buttons; the retry and next buttons are only
  // bound to their handlers.
  result->ReviveButton = button(world, "ReviveButton", *panel, old, "OnRevivePressed");
  result->MenuButton = button(world, "OldMenuButton", *panel, old, "OnMenuPressed");
  button(world, "OldRetryButton", *panel, old, "onRetryPressed");
  button(world, "OldNextButton", *panel, old, "onNextPressed");
}

}  // namespace content
