/*
 * Switches the bag object and the hero's walk animation on together when the selected level is
 * listed.
 */
#include "level_content/player_move_with_bag.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

namespace luggage {

void carry_on_listed_levels(const std::vector<int>& levels, engine::GameObject* bag,
                            engine::Animator* hero) {
  for (int level : levels) {
    // The loop has no early exit: a level listed twice just sets the same state again.
    if (level != Constants::Selected_Level) continue;
    if (bag) bag->set_active(true);
    if (hero) hero->set_bool("moveWithBag", true);
  }
}

}  // namespace luggage

void PlayerMoveWithBag::start() {
  luggage::carry_on_listed_levels(levelNums, bag.get(), playerAnim.get());
}
