/*
 * One endless routine swaps two lists of lamps by switching whole objects on and off.
 */
#include "combat/heli_lights_blinking.h"

#include "engine/scene/game_object.h"

namespace {

void light(const std::vector<engine::Ref<engine::GameObject>>& lights, bool on) {
  for (const auto& l : lights)
    if (engine::GameObject* g = l.get()) g->set_active(on);
}

}  // namespace

void HeliLightsBlinking::start() {
  start_routine(blink());
}

engine::Routine HeliLightsBlinking::blink() {
  bool red = true;
  co_await engine::wait_seconds(2);
  for (;;) {
    // red names the list now lit: red goes out at 2 s, blue lights at 2.5 s.
    light(red ? redLights : blueLights, false);
    red = !red;
    co_await engine::wait_seconds(0.5);
    light(red ? redLights : blueLights, true);
    co_await engine::wait_seconds(2);
  }
}
