/*
 * Compares saved progress with two thresholds and activates the buttons and items they unlock.
 */
#include "combat/enable_combo.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "player/attack_animation_event_reciever.h"

void enableCombo::EnableCombo() {
  const int reached = PreferenceManager::getEscapeLevel();
  // Level 1 is the first-steps level: bare hands only.
  const bool firstLevel = Constants::Selected_Level == 1;
  if (reached >= FireExtingusherLevel && !firstLevel) {
    if (FireExtingusherButton) FireExtingusherButton->set_active(true);
    if (attack_event && attack_event->FireExtingusher)
      attack_event->FireExtingusher->set_active(true);
  }
  // This block must follow the extinguisher's: with thresholds 3 and 5 and progress 6, both
  // buttons show, but the extinguisher item goes off again and the hammer item comes on.
  if (reached >= HammerLevel && !firstLevel) {
    if (HammerButton) HammerButton->set_active(true);
    if (attack_event) {
      if (attack_event->FireExtingusher) attack_event->FireExtingusher->set_active(false);
      if (attack_event->Hammer) attack_event->Hammer->set_active(true);
    }
  }
}
