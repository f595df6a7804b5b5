/*
 * Finds the camera once at start and, in each GUI pass, projects the object's position and draws
 * the text there; without a camera nothing is drawn.
 */
#include "core/label_transform.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/imgui.h"

void LabelTransform::start() {
  if (engine::GameObject* g = relativeCamera.get()) camera_ = g->get<engine::Camera>();
}

void LabelTransform::on_gui() {
  engine::Camera* cam = camera_.get();
  if (!cam) return;
  const engine::Vec3 vp = cam->world_to_viewport_point(transform().position() + offsetWorld);
  const engine::Screen& screen = world().service<engine::Screen>();
  // Viewport y grows upwards and GUI y downwards, hence the flip: vp.y 0.75 on a screen 800 high
  // gives 200 before the offset.
  position = {offsetScreen.x + vp.x * static_cast<float>(screen.width),
              offsetScreen.y + (1 - vp.y) * static_cast<float>(screen.height), kWidth, kHeight};
  engine::Gui::label(position, text);
}
