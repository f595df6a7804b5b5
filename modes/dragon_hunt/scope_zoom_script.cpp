/*
 * Raises a shared flag on a press; TutorialScript::update polls it and lowers it once its zoom
 * control step is waiting.
 */
#include "modes/dragon_hunt/scope_zoom_script.h"

#include "core/constants.h"

void ScopeZoomScript::register_methods(engine::MethodTable<ScopeZoomScript>& m) {
  m.add("ButtonDown", &ScopeZoomScript::ButtonDown);
  m.add("ButtonUp", &ScopeZoomScript::ButtonUp);
  m.add("UpdateZoomLevel", &ScopeZoomScript::UpdateZoomLevel);
}

void ScopeZoomScript::ButtonDown() {
  Constants::ZoomControllerPressed = true;
}
