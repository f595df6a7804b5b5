/*
 * Starts the background load of Target, then runs a routine that cycles the loading text. Target
 * is static, so it must hold the wanted scene before this object starts.
 */
#include "level_flow/switch_screen_script.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

void SwitchScreenScript::start() {
  Constants::Current_Scene = Constants::Android_Scene::LOADING;
  load_ = world().load_scene_async(Target);
  if (Target == Constants::SceneName::Menu) {
    if (engine::GameObject* music = world().find_with_tag("BackGroundMusic"))
      if (auto* source = music->get<engine::AudioSource>())
        if (!source->is_playing()) source->play();
  }
  start_routine(countDots());
}

engine::Routine SwitchScreenScript::countDots() {
  static const char* const kSteps[] = {"Loading.", "Loading..", "Loading..."};
  // The step wraps 0, 1, 2, 0, and the loop has no exit of its own.
  for (int step = 0;; step = (step + 1) % 3) {
    if (engine::Text* text = loading.get()) text->text = kSteps[step];
    co_await engine::wait_seconds(1);
  }
}
