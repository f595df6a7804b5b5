// The takedown range on a child trigger of the hero: it remembers the guard
// in reach, and KillEnemy walks the hero round behind that guard and
// strangles him.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class KillEnemyRange : public engine::Behaviour<KillEnemyRange> {
 public:
  static constexpr int STRANGLED = 1;
  static constexpr int STABBED = 2;

  engine::Ref<engine::GameObject> player;               // the hero
  engine::Ref<engine::GameObject> EnemyInKillRange;     // the guard in reach, or none
  engine::Ref<engine::GameObject> PlayerFinalPosition;  // where the takedown ends

  // Only STRANGLED with a guard in reach does anything.
  void KillEnemy(int way);
  // True while `guard` stands inside the range.
  bool inRange(const engine::GameObject* guard) const;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<KillEnemyRange>& m);

 private:
  engine::Routine EnemyDeath(engine::Ref<engine::GameObject> victim);
  void remember(engine::GameObject& guard);

  // Every guard inside, so a second guard leaving does not make the first
  // one look out of reach.
  std::vector<engine::Ref<engine::GameObject>> inside_;
};
