/*
 * Slides the grid in when enabled and leaves one button pressable, the one for the saved level. A
 * press then goes one of two ways by Constants::LevelSwitchFromMenu: through the loading scene, or
 * back to the result script that sits behind the grid. The same flag picks the resting heights of
 * the slides.
 */
#include "modes/wave/level_selection.h"

#include <algorithm>
#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/switch_screen_script.h"
#include "menus/scene_spawn_manager.h"
#include "modes/wave/level_complete_fail_script.h"

void LevelSelection::on_enable() {
  engine::Tweens::move_local_y(game_object(), Constants::LevelSwitchFromMenu ? 0.0f : -270.0f,
                               tweenTime)
      .set_ease(engine::Ease::OutBack);
  currentLevel = std::min(PreferenceManager::getLevelNumber(), 10);
  // Levels 1 to 9 match index c - 1. Level 10 gives c = 0, which matches no index, so the loop
  // disarms every button and the block after it must run second to arm the last.
  const int c = currentLevel % 10;
  for (int i = 0; i < static_cast<int>(levels.size()) && i < 10; ++i)
    if (engine::GameObject* button = levels[i].get()) arm(*button, i == c - 1);
  // The tenth level and beyond: the last button.
  if (c == 0 && levels.size() >= 10 && levels[9]) {
    arm(*levels[9], true);
    world().log().debug("CurrentLevel" + std::to_string(currentLevel));
  }
}

void LevelSelection::arm(engine::GameObject& button, bool on) {
  if (auto* c = button.get<engine::Collider>()) c->set_enabled(on);
  if (auto* label = button.get_in_children<engine::TextMesh>())
    label->text = on ? std::to_string(currentLevel) : "";
  // Cancelled before a new pulse starts, so enabling the grid again does not stack tweens on a
  // button.
  engine::Tweens::cancel(button);
  if (on) engine::Tweens::scale(button, {1.2f, 1.2f, 1}, 0.3f).set_loop_ping_pong();
}

void LevelSelection::onLevelButton() {
  if (Constants::LevelSwitchFromMenu) {
    Constants::Current_Scene = Constants::Android_Scene::LOADING;
    // The target has to be set before the loading scene is requested, as that is where the choice
    // of level is passed on.
    SwitchScreenScript::Target = SceneSpawnManager::sceneFor(world(), Constants::Selected_Level);
    world().load_scene("LoadingScene");
    return;
  }
  engine::Tweens::move_local_y(game_object(), 270.4f, tweenTime).set_ease(engine::Ease::OutBack);
  if (LevelCompleteFailScript* result = LevelScript.get()) {
    result->OnNext();
    if (engine::GameObject* other = result->OtherRoot.get()) other->set_active(true);
  }
  // Runs even without a result script, so the grid still closes.
  game_object().set_active(false);
}

void LevelSelection::onBack() {
  game_object().set_active(false);
  engine::Tweens::move_local_y(game_object(), Constants::LevelSwitchFromMenu ? 538.4f : 270.4f,
                               tweenTime)
      .set_ease(engine::Ease::OutBack);
}
