/*
 * Moves a material's alpha from StartAlpha to EndAlpha after the frame's updates, while FadingOn
 * is set.
 */
#include "level_flow/fading.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void Fading::late_update() {
  if (!FadingOn) return;
  auto* renderer = game_object().get<engine::Renderer>();
  if (!renderer) return;
  engine::MaterialRef mat = renderer->material();
  if (!mat) return;
  Timer += world().time().delta_time();
  engine::Color c = mat->color();
  // At FadingSpeed 0.5 the fade takes 2 s; the clamp stops the blend at EndAlpha.
  c.a = engine::mathf::lerp(StartAlpha, EndAlpha, engine::mathf::clamp01(Timer * FadingSpeed));
  mat->set_color(c);
  if (mat->color().a == EndAlpha) {
    Timer = 0;
    FadingOn = false;
  }
}
