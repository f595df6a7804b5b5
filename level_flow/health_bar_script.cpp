/*
 * Draws three textures at positions taken from the fields, back to front, so the frame covers the
 * fill's edges.
 */
#include "level_flow/health_bar_script.h"

#include "engine/ui/imgui.h"

void HealthBarScript::on_gui() {
  const auto f = [](int v) { return static_cast<float>(v); };
  // The right and bottom values are margin plus size: 10 + 266 gives 276 across.
  const engine::GuiRect frame{f(frameMarginLeft), f(frameMarginTop),
                              f(frameMarginLeft + frameWidth), f(frameMarginTop + frameHeight)};
  engine::Gui::draw_texture(frame, backgroundTexture);
  engine::Gui::draw_texture(
      {f(healthMarginLeft), f(healthMarginTop), f(healthMarginLeft + healthWidth), f(healthHeight)},
      foregroundTexture);
  engine::Gui::draw_texture(frame, frameTexture);
}
