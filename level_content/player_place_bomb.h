// The hero leaves a bomb behind: an animation event lets go of the bomb he
// carries, and it stays where it was when he let go.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class PlayerPlaceBomb : public engine::Behaviour<PlayerPlaceBomb> {
 public:
  engine::Ref<engine::GameObject> bomb;

  void PlaceBomb();

  static void register_methods(engine::MethodTable<PlayerPlaceBomb>& m) {
    m.add("PlaceBomb", &PlayerPlaceBomb::PlaceBomb);
  }
};
