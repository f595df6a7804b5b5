// The mine ring: rings of 15 pooled mines around the hero, more rings and
// harder mines with the saved "MinesLevel". A cell stays planted until its
// mine is recycled; a second deploy plants only the free cells.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class MineItemScript;

class PowerMineScript : public engine::Behaviour<PowerMineScript> {
 public:
  static constexpr int TOTAL_MINES = 15;
  static constexpr float MINE_DEFAULT_RADIUS = 10;
  static constexpr float MINE_POS_STEP = 3;
  static constexpr float BASE_MINE_DAMAGE = 12;
  static constexpr float MINE_DAMAGE_STEP = 6;

  float MINE_RADIUS = 10;
  engine::Ref<engine::GameObject> minePrefab;  // template with a MineItemScript
  engine::Ref<engine::GameObject> player;
  int minePowerLevel = 0;
  int rows = 0;
  std::vector<std::vector<bool>> minesStatus;
  float angleStep = 24;
  float mpX = 0, mpZ = 0;
  std::vector<engine::Ref<MineItemScript>> plantedMinesList;

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override { on_disable(); }
  void deployMines();
  void resetPower();
  void mineInit();
  // Frees a cell; a cell outside the grid is ignored.
  void onMineDestroyed(int row, int col);

  static void register_methods(engine::MethodTable<PowerMineScript>& m) {
    m.add("deployMines", &PowerMineScript::deployMines);
    m.add("resetPower", &PowerMineScript::resetPower);
  }

 private:
  engine::EventToken token_ = 0;
};
