/*
 * Searches the level list for the selected level and switches two object sets on a match.
 */
#include "combat/enable_step_sound_sys.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void enableStepSoundSys::start() {
  for (int l : level) {
    if (l != Constants::Selected_Level) continue;
    for (const auto& g : onSteps)
      if (engine::GameObject* o = g.get()) o->set_active(true);
    // Running last, this loop wins for an object in both lists.
    for (const auto& g : offSteps)
      if (engine::GameObject* o = g.get()) o->set_active(false);
  }
}
