/*
 * Starts a coroutine that waits, then activates the referenced object if it resolves.
 */
#include "core/test_script_ui.h"

#include "engine/scene/game_object.h"

void testScriptUI::start() {
  start_routine(ShowMenu());
}

engine::Routine testScriptUI::ShowMenu() {
  co_await engine::wait_seconds(0.5);
  if (engine::GameObject* g = MainmenuManager.get()) g->set_active(true);
}
