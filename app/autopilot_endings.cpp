// Scripted endings: once one has fired, the level is as good as won and the
// player only watches, so the stick is let go and no button is pressed (a
// menu button tapped now would only get in the way of the result screen).
#include "app/autopilot.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "level_flow/level_end_latch.h"

namespace app {

bool Autopilot::ending_plays() const {
  auto* latch = world_.find_service<LevelEndLatch>();
  if (!latch) return false;
  if (latch->held()) return true;
  // Won with the hero gone (boarded, hidden): the result screen comes next.
  return latch->won() && !world_.find_with_tag(Constants::MORLUN_TAG_PLAYER);
}

void Autopilot::watch_ending() {
  let_go();
  doing_ = "watching the level's ending";
}

}  // namespace app
