// One planted mine of the mine ring, taken from the pool. A guard that
// touches it takes its damage, and the mine goes off (recycled after its
// 1.5 s blast); either way its cell is reported free again.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleEmitter;
}

class MineItemScript : public engine::Behaviour<MineItemScript> {
 public:
  static inline engine::Event<int, int> OnMineRecycled;  // row, column

  engine::Ref<engine::ParticleEmitter> particles;
  int row = 0, col = 0;
  float damage = 0;
  float recycleWait = 0;

  float Damage() const { return damage; }
  void setDamage(float d) { damage = d; }

  void onSpawn(int pRow, int pCol, float pDamage, engine::Vec3 position);
  void onRecycle();
  void onSimpleRecycle();
  void on_collision_enter(const engine::Collision& c) override;

  static void register_methods(engine::MethodTable<MineItemScript>& m) {
    m.add("disableItem", &MineItemScript::disableItem);
  }

 private:
  engine::Routine disableItem();
  void setArmed(bool on);
  bool armed_ = false;
};
