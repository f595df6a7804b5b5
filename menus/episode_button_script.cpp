/*
 * Checks the saved experience level once, at start. Below unlockLevel it disables the collider,
 * names the needed level and shows the lock; a level equal to unlockLevel already counts as open.
 */
#include "menus/episode_button_script.h"

#include <string>

#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_mesh.h"

void EpisodeButtonScript::start() {
  if (PreferenceManager::getXP_LEVEL() >= unlockLevel) return;
  if (auto* collider = game_object().get<engine::Collider>()) collider->set_enabled(false);
  if (engine::TextMesh* label = text.get())
    label->text = "UNLOCK AT LEVEL " + std::to_string(unlockLevel);
  if (engine::GameObject* lock = lockSprite.get()) lock->set_active(true);
}
