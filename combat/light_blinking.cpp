/*
 * After a random delay, one endless routine steps the intensity of its own object's light, with
 * FLAG holding the direction.
 */
#include "combat/light_blinking.h"

#include "engine/render/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void LightBlinking::register_methods(engine::MethodTable<LightBlinking>& m) {
  // Both are started by name, so these strings must match the calls below.
  m.add("Delay", &LightBlinking::Delay);
  m.add("Blink", &LightBlinking::Blink);
}

void LightBlinking::start() {
  light = game_object().get<engine::Light>();
  invoke("Delay", static_cast<float>(world().random().range(1, 4)));
}

void LightBlinking::Delay() {
  start_routine("Blink");
}

engine::Routine LightBlinking::Blink() {
  for (;;) {
    co_await engine::wait_seconds(0.1);
    engine::Light* l = light.get();
    if (!l) co_return;
    l->intensity += FLAG ? -0.4f : 0.4f;
    // The light's floor makes the way down land on exactly 0, where it turns.
    if (l->intensity == 0.0f) FLAG = false;
    // From 0, five steps reach 2; FLAG flips before the hold, so the next step goes down.
    if (l->intensity >= 2.0f) {
      FLAG = true;
      co_await engine::wait_seconds(0.3);
    }
  }
}
