/*
 * Each case turns the other set's camera off before its own on, so the switch itself never has
 * both active.
 */
#include "combat/switch_env.h"

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"

namespace {

// Unset references are skipped, so a scene may fill in just some of the four.
void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.get()) o->set_active(on);
}

}  // namespace

void SwitchEnv::awake() {
  switch (PreferenceManager::getGamePlayFirstTwoLevels()) {
    case 0:
      show(interiorCam, false);
      show(exteriorCam, true);
      show(exteriorEnv, true);
      break;
    case 1:
      show(exteriorCam, false);
      show(interiorCam, true);
      show(interiorEnv, true);
      break;
    default:
      break;
  }
}
