/*
 * Shows a label for a short while when the player enters the trigger, and in escape mode replaces
 * its text once the time bomb is used.
 */
#include "level_flow/gernade_pop_up.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_mesh.h"

void GernadePopUp::update() {
  if (Constants::TimeBombUsed && Constants::SelectedGameMode == Constants::GAME_MODE::ESCAPE)
    if (engine::TextMesh* label = Gernademsg.get()) label->text = kBombUsedText;
}

void GernadePopUp::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  engine::TextMesh* label = Gernademsg.get();
  // A label already on has its hide pending, so entering again neither restarts nor extends the 2
  // s.
  if (!label || label->game_object().active_self()) return;
  label->game_object().set_active(true);
  invoke("HideKeyAndGernadeMsg", 2);
  firsttime = false;
}

void GernadePopUp::HideKeyAndGernadeMsg() {
  if (engine::TextMesh* label = Gernademsg.get()) label->game_object().set_active(false);
}
