// The tank level: counts the enemy units by tag one physics step after the
// start and ends the level through the earlier HUD. The first time no unit is
// left wins; later deaths only report themselves, and a loss after the end
// changes nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class HudScript_old;
class HealthController;

class MorlunLevelController : public engine::Behaviour<MorlunLevelController> {
 public:
  engine::Ref<HudScript_old> hudscript;
  int enemyCount = 0;
  int totalEnemies = 0;
  engine::Ref<engine::GameObject> music;
  engine::Ref<HealthController> playerHealthController;

  int TotalEnemies() const { return totalEnemies; }
  int EnemiesCount() const { return totalEnemies; }
  int EnemiesEliminated() const { return totalEnemies - enemyCount; }
  int RemainingEnemies() const { return enemyCount; }
  bool counted() const { return counted_; }

  void EnemyDied();
  void PlayerDied();

  void start() override;
  static void register_methods(engine::MethodTable<MorlunLevelController>& m);

 private:
  engine::Routine startLevel();
  void report(const std::string& suffix);
  bool counted_ = false;
  bool ended_ = false;
};
