// The bag the hero arrives with on the levels listed: shown in his hand and
// carried from the start.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class PlayerMoveWithBag : public engine::Behaviour<PlayerMoveWithBag> {
 public:
  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<engine::GameObject> bag;
  std::vector<int> levelNums;

  void start() override;
};

namespace luggage {
// On each listed level that is the one being played, the bag shows and the
// hero walks with it.
void carry_on_listed_levels(const std::vector<int>& levels, engine::GameObject* bag,
                            engine::Animator* hero);
}  // namespace luggage
