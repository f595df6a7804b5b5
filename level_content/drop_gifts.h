// The counter where the hero puts down what he took: he sets it down, and
// 1.1 s later it stands on the counter, is gone from his hands, and the
// customer may wheel his trolley out.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class DropGifts : public engine::Behaviour<DropGifts> {
 public:
  static constexpr float kPutDown = 1.1f;

  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::GameObject> gift, playerGift;

  void on_collision_enter(const engine::Collision& hit) override;
  void GiveSomeThing();

  static void register_methods(engine::MethodTable<DropGifts>& m) {
    m.add("GiveSomeThing", &DropGifts::GiveSomeThing);
  }
};
