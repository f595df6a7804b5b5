// Switches the gift machine on in level 7; elsewhere it stays as the scene has it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class BoxCollider;
}
class GiftMachine;

class EnableConveyerBelt : public engine::Behaviour<EnableConveyerBelt> {
 public:
  static constexpr int kLevel = 7;

  engine::Ref<engine::BoxCollider> collider;
  engine::Ref<GiftMachine> giftMachine;

  void start() override;
};
