/*
 * One endless routine sets the offset from the total time instead of adding to it, so uneven
 * frames cause no drift.
 */
#include "combat/snow_fall_main_menu.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

void SnowFallMainMenu::start() {
  start_routine(scroll());
}

engine::Routine SnowFallMainMenu::scroll() {
  for (;;) {
    co_await engine::end_of_frame();
    engine::Renderer* r = rend.get();
    // Keeps looping without a renderer, so one assigned later still scrolls.
    if (!r) continue;
    if (engine::MaterialRef m = r->material())
      m->set_main_texture_offset({0, static_cast<float>(world().time().time()) * scrollSpeed});
  }
}
