/*
 * Projects the object's position to the screen every GUI pass and draws a background and a fill
 * there.
 */
#include "level_flow/health_script.h"

#include "core/constants.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/imgui.h"

void HealthScript::on_gui() {
  if (Constants::isGameOver) return;
  engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  const engine::Vec3 screen = camera->world_to_screen_point(transform().position());
  const float h = static_cast<float>(world().service<engine::Screen>().height);
  const float left = screen.x + positionOffset.x;
  // Screen y counts up from the bottom and GUI y down from the top: at height 1080, a y of 800
  // becomes 280.
  const float top = h - screen.y + positionOffset.y;
  engine::Gui::draw_texture({left, top, width, height * 2}, bgTexture);
  engine::Gui::draw_texture({left, top + 2, health * width, height}, barTexture);
}
