/*
 * Holds a disc at a fixed height and toggles its renderer from an endless routine. on_enable
 * starts that routine by name, so the string there must match the one in register_methods.
 */
#include "combat/blink_script.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

void BlinkScript::register_methods(engine::MethodTable<BlinkScript>& m) {
  m.add("StartBlinking", &BlinkScript::StartBlinking);
}

void BlinkScript::start() {
  const engine::Vec3 p = transform().position();
  transform().set_position({p.x, WarningDiscHeight, p.z});
}

void BlinkScript::on_enable() {
  start_routine("StartBlinking");
}

engine::Routine BlinkScript::StartBlinking() {
  for (;;) {
    // The wait comes first, so the disc keeps its initial state for one BlinkTime.
    co_await engine::wait_seconds(BlinkTime);
    if (auto* r = game_object().get<engine::Renderer>()) r->set_enabled(!r->enabled());
  }
}
