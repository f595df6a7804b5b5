/*
 * Runs a light string from one endless routine chosen at start, with i as the step counter that
 * both patterns wrap by the light count. An empty string ends the routine.
 */
#include "combat/xmas_light_blinking.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void XmasLightBlinking::register_methods(engine::MethodTable<XmasLightBlinking>& m) {
  m.add("SwitchLights", &XmasLightBlinking::SwitchLights);
}

int XmasLightBlinking::count() const {
  // The flag array holds 11; lights past it are outside what the string supports.
  return std::min(static_cast<int>(Lights.size()), kMaxLights);
}

void XmasLightBlinking::set(int index, bool on) {
  if (engine::GameObject* g = Lights[static_cast<std::size_t>(index)].get()) g->set_active(on);
}

void XmasLightBlinking::start() {
  for (int k = 0; k < count(); ++k) LightActive[static_cast<std::size_t>(k)] = false;
  start_routine(random ? Random() : Sequential());
}

engine::Routine XmasLightBlinking::Sequential() {
  for (;;) {
    // With 3 lights, i = 0 lights 0 and darkens 2, then i = 1 lights 1 and darkens 0.
    const int n = count();
    if (n == 0) co_return;
    set(i % n, true);
    set((n + i - 1) % n, false);
    ++i;
    co_await engine::wait_seconds(WaitValue);
  }
}

engine::Routine XmasLightBlinking::Random() {
  for (;;) {
    const int n = count();
    if (n == 0) co_return;
    temp = world().random().range(0, 100);
    const int at = i % n;
    set(at, temp > 30 && !LightActive[static_cast<std::size_t>(at)]);
    // All flags flip together from false, so a light can come on only at even i; at odd i the
    // visited one goes dark.
    for (int k = 0; k < n; ++k)
      LightActive[static_cast<std::size_t>(k)] = !LightActive[static_cast<std::size_t>(k)];
    ++i;
    co_await engine::wait_seconds(WaitValue);
  }
}

engine::Routine XmasLightBlinking::SwitchLights() {
  // Flipped first, so the first call turns the lights off.
  Switch = !Switch;
  for (int k = 0; k < count(); ++k) set(k, Switch);
  co_return;
}
