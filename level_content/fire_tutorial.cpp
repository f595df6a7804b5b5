/*
 * Raises the extinguisher lesson's counter when the hero enters a lesson volume.
 */
#include "level_content/fire_tutorial.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void FireTutorial::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // The lock is set below this test, so an entry refused because of the saved flag does not use it
  // up.
  if (PreferenceManager::GetFireExtinguisherTutorial() == 1 || isPlayer) return;
  isPlayer = true;
  Constants::fireExtinguisherTutorial += 1;
}
