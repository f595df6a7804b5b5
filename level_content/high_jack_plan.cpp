/*
 * Update polls the goal counter and hands over to PlanTakeOff, which changes nothing unless it can
 * hold the level.
 */
#include "level_content/high_jack_plan.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "level_flow/hud_script.h"

void HighJackPlan::update() {
  if (level_ending::goal_reached(hintTarget)) PlanTakeOff();
}

void HighJackPlan::PlanTakeOff() {
  if (!level_ending::hold(world())) return;
  level_ending::show(player, false);
  level_ending::show(playerCam, false);
  level_ending::show(cineCam, true);
  level_ending::show(planPath, true);
  if (engine::AudioSource* sound = planSFX.get()) sound->play();
  // Called by name from the method table; the 13 s run from the take-off, not from the goal check.
  invoke("ShowLevelComplete", 13);
}

void HighJackPlan::ShowLevelComplete() {
  if (HudScript* h = hud.get()) h->lvlComplete();
}
