// The splash cinematic: after `starttime` (or that long after the hero walks
// into its trigger) it reports the cinematic and hands over to the saved
// escape level; with `sceneSwitch` it also goes to the menu and marks the
// cinematic as played.
#pragma once

#include "engine/scene/component.h"

class Cinematics : public engine::Behaviour<Cinematics> {
 public:
  float starttime = 0;
  bool sceneSwitch = false;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void loadGamePlayScene();

  static void register_methods(engine::MethodTable<Cinematics>& m) {
    m.add("loadGamePlayScene", &Cinematics::loadGamePlayScene);
  }
};
