/*
 * Compares the selected level, once at scene start, with each entry of enableLevels and with the
 * saved lesson marks, and activates a collider object where they agree. A level missing from
 * enableLevels gets nothing, even if its lesson is still open.
 */
#include "level_content/enable_colliders.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"

void enableColliders::start() {
  const int level = Constants::Selected_Level;
  for (int listed : enableLevels) {
    // A mark of 1 means the lesson is done; whatever else is stored counts as still due.
    const bool lessonDue = (listed == Constants::MovementTutorial && level == listed &&
                            PreferenceManager::getMovementtutorial() != 1) ||
                           (listed == Constants::fightTutorialLevel && level == listed &&
                            PreferenceManager::getFighttutorial() != 1) ||
                           (listed == Constants::superMoveTutorial && level == listed &&
                            PreferenceManager::getSuperMovetutorial() != 1);
    if (lessonDue) {
      if (engine::GameObject* c = colliders.get()) c->set_active(true);
    } else if (listed == 4 && level == 4 && PreferenceManager::getcarttutorial() != 1) {
      if (engine::GameObject* c = collider4.get()) c->set_active(true);
    }
  }
}
