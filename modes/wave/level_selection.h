// The wave level grid under the result screen: ten buttons, of which only
// the saved level's (at most the tenth) can be pressed, pulsing; pressing
// it from the menu loads that level, from the result screen continues.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class LevelCompleteFailScript;

class LevelSelection : public engine::Behaviour<LevelSelection> {
 public:
  std::vector<engine::Ref<engine::GameObject>> levels;  // each with a collider and a 3D text child
  float tweenTime = 0.5f;
  int currentLevel = 1;
  engine::Ref<LevelCompleteFailScript> LevelScript;

  void on_enable() override;
  void onBack();
  void onLevelButton();

  static void register_methods(engine::MethodTable<LevelSelection>& m) {
    m.add("onBack", &LevelSelection::onBack);
    m.add("onLevelButton", &LevelSelection::onLevelButton);
  }

 private:
  void arm(engine::GameObject& button, bool on);
};
