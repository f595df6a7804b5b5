/*
 * Checks is_initialized on waking, so a second instance leaves a running runtime alone.
 */
#include "menus/runtimeinit.h"

#include "engine/scene/world.h"
#include "engine/services/mobile_services.h"

void runtimeinit::awake() {
  auto& runtime = world().service<engine::MobileServices>();
  if (!runtime.is_initialized()) runtime.initialize();
}
