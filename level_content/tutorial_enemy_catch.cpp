/*
 * Switches a guard's colliders on and counts the hero's first entry while the fight lesson is due.
 * Both start and on_enable do the switching, so a guard enabled again later is covered too.
 */
#include "level_content/tutorial_enemy_catch.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

bool tutorialEnemyCatch::lessonRuns() {
  return Constants::Selected_Level == Constants::fightTutorialLevel &&
         PreferenceManager::getFighttutorial() != 1;
}

void tutorialEnemyCatch::enableColliders() {
  if (!lessonRuns()) return;
  for (engine::Collider* c : game_object().get_all<engine::Collider>()) c->set_enabled(true);
}

void tutorialEnemyCatch::start() {
  enableColliders();
}

void tutorialEnemyCatch::on_enable() {
  enableColliders();
}

void tutorialEnemyCatch::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // The lock belongs to this one volume, so two guards can add two counts.
  if (!lessonRuns() || local_Lock) return;
  local_Lock = true;
  Constants::tutorialIncremental += 1;
}
