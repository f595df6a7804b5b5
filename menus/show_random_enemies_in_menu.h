// Guards standing about in the menu's background, shown one by one at random
// moments once the player has played the first levels ("gamePlayFirstTime").
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class ShowRandomEnemiesInMenu : public engine::Behaviour<ShowRandomEnemiesInMenu> {
 public:
  static constexpr float kShortestWait = 0.9f;
  static constexpr float kLongestWait = 1.9f;

  bool flag = true;
  std::vector<engine::Ref<engine::GameObject>> enemies;

  void start() override;

 private:
  engine::Routine ShowEnemies();
};
