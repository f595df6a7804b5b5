/*
 * Chooses at most one tutorial step from the saved flags and calls it by name, at once or after
 * the delay.
 */
#include "modes/dragon_hunt/hunt_tutorial_starter.h"

#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/dragon_hunt/tutorial_script.h"

void HuntTutorialStarter::register_methods(engine::MethodTable<HuntTutorialStarter>& m) {
  m.add("begin", &HuntTutorialStarter::begin);
}

void HuntTutorialStarter::start() {
  if (delay > 0)
    invoke("begin", delay);
  else
    begin();
}

void HuntTutorialStarter::begin() {
  TutorialScript* t = tutorial.get();
  if (!t) return;
  const char* step = nullptr;
  auto& prefs = world().service<engine::Prefs>();
  if (prefs.get_int("GameTutorial", 0) != 1)
    step = "ShowWelcome";
  else if (prefs.get_int("Level3Tutorial", 0) != 1)
    step = "ShowWelcome1";
  else if (prefs.get_int("Level5Tutorial", 0) != 1)
    step = "ShowWelcome2";
  if (!step) return;
  // TutorialScript::awake switches its own object off, so the object is switched on before the
  // step is called.
  t->game_object().set_active(true);
  t->call(step);
}
