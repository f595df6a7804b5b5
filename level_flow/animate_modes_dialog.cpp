/*
 * Each enabling moves the three buttons to position 0 with their own delays, then schedules
 * DisableSelf by name, which is why that method must stay registered.
 */
#include "level_flow/animate_modes_dialog.h"

#include "engine/scene/game_object.h"
#include "level_flow/animate_tween_using_position_array.h"

void AnimateModesDialog::on_enable() {
  if (auto* s = Surv.get()) s->MoveToPostion(0, false, 0.5f);
  if (auto* e = Esc.get()) e->MoveToPostion(0, false, 0);
  if (auto* r = Riot.get()) r->MoveToPostion(0, false, 0.25f);
  invoke("DisableSelf", 2);
}

void AnimateModesDialog::DisableSelf() {
  game_object().set_active(false);
}
