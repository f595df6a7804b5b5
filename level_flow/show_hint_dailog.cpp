/*
 * ShowDialog starts the panel's slide and schedules PauseGame by name for one second later;
 * CancelPendingPause drops it by the same name, so the two strings must match.
 */
#include "level_flow/show_hint_dailog.h"

#include "core/methods.h"
#include "engine/tween/itween.h"
#include "level_flow/animate_tween_using_position_array.h"

void ShowHintDailog::start() {
  engine::ITween::scale_to(
      game_object(),
      {{"scale", engine::Vec3{1.1f, 1.1f, 1.1f}}, {"time", 0.5f}, {"looptype", "pingPong"}});
}

void ShowHintDailog::ShowDialog() {
  if (AnimateTweenUsingPositionArray* panel = EquipPanel.get()) panel->MoveToPostion(0);
  invoke("PauseGame", 1);
}

void ShowHintDailog::PauseGame() {
  Methods::pauseGame();
}
