/*
 * Stores the new state before raising the event, so listeners reading is_on() see it.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::set_is_on(bool on) {
  if (on == on_) return;
  on_ = on;
  on_value_changed.raise(on_);
}

bool Toggle::press() {
  if (!is_active_and_enabled() || !interactable) return false;
  set_is_on(!on_);
  return true;
}

}  // namespace engine
