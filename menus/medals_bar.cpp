/*
 * Feeds the saved cash, as a float, to FillerBar's updateBar.
 */
#include "menus/medals_bar.h"

#include "core/preference_manager.h"

void medalsBar::on_enable() {
  updateBar(static_cast<float>(PreferenceManager::getPlayerCash()));
}
