// A holding screen that goes on to "Menu" one second after it starts.
#pragma once

#include "engine/scene/component.h"

class WaitScene : public engine::Behaviour<WaitScene> {
 public:
  void start() override { invoke("loadPlayScene", 1.0f); }
  void loadPlayScene();

  static void register_methods(engine::MethodTable<WaitScene>& m) {
    m.add("loadPlayScene", &WaitScene::loadPlayScene);
  }
};
