/*
 * Reads one of two saved levels, chosen by isEscapeLevel, into a bar and a label once at start;
 * Tweena runs separately, when called.
 */
#include "menus/mode_ini.h"

#include <string>

#include "core/preference_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"

void ModeIni::start() {
  const int level =
      isEscapeLevel ? PreferenceManager::getEscapeLevel() : PreferenceManager::getRiotLevel();
  // Only x is scaled: level 7 gives 7 / 21, a third of full width.
  if (engine::GameObject* bar = Levelbar.get())
    bar->transform().set_local_scale({static_cast<float>(level) / 21.0f, 1, 1});
  if (engine::TextMesh* value = Levelvalue.get()) value->text = std::to_string(level);
}

void ModeIni::Tweena() {
  engine::Tweens::scale(game_object(), {1.05f, 1.05f, 1.05f}, 0.5f).set_loop_ping_pong(-1);
}
