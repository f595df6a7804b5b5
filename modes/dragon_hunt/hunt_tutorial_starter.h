// Starts the hunt's tutorial as the hunt begins (or `delay` seconds later): the whole scope
// tutorial while it has never been completed (saved "GameTutorial" not 1),
// otherwise the warning before diving dragons until it was seen once, then
// the warning before fire-breathing ones.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class TutorialScript;

class HuntTutorialStarter : public engine::Behaviour<HuntTutorialStarter> {
 public:
  engine::Ref<TutorialScript> tutorial;
  float delay = 0;

  void start() override;

  static void register_methods(engine::MethodTable<HuntTutorialStarter>& m);

 private:
  void begin();
};
