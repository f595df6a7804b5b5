/*
 * Raises the stored survival best before filling either caption, so a best of 12 and a last of 20
 * both read 20. Tweena() separately makes the object swell to 1.05 and back.
 */
#include "menus/survivalunlocked.h"

#include <string>

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"

void Survivalunlocked::start() {
  if (PreferenceManager::getSurvLast() > PreferenceManager::getSurvivalMax())
    PreferenceManager::setSurvivalMax(PreferenceManager::getSurvLast());
  if (engine::TextMesh* best = survmax.get())
    best->text = std::to_string(PreferenceManager::getSurvivalMax());
  if (engine::TextMesh* last = survLast.get())
    last->text = std::to_string(PreferenceManager::getSurvLast());
}

void Survivalunlocked::Tweena() {
  engine::Tweens::scale(game_object(), {1.05f, 1.05f, 1.05f}, 0.5f).set_loop_ping_pong(-1);
}
