/*
 * Two seconds after start, looks for the selected level in PunchLevels and switches both buttons
 * together. A level not in the list leaves the buttons as they were.
 */
#include "player/punch_enable.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"

void punchEnable::start() {
  // The text must match the name given in register_methods.
  invoke("EnableStrangle", 2.0f);
}

void punchEnable::EnableStrangle() {
  const int level = Constants::Selected_Level;
  for (int allowed : PunchLevels) {
    if (allowed != level) continue;
    // Only a stored value of 1 counts as seen; levels other than these three are never pending.
    bool tutorialPending =
        (level == Constants::fightTutorialLevel && PreferenceManager::getFighttutorial() != 1) ||
        (level == Constants::superMoveTutorial && PreferenceManager::getSuperMovetutorial() != 1) ||
        (level == Constants::MagicMoveTutoral && PreferenceManager::getMagicMovetutorial() != 1);
    if (punchButton) punchButton->set_active(!tutorialPending);
    if (kickbutton) kickbutton->set_active(!tutorialPending);
  }
}

void punchEnable::register_methods(engine::MethodTable<punchEnable>& m) {
  m.add("EnableStrangle", &punchEnable::EnableStrangle);
}
