/*
 * Centres a rectangle when the component starts, then on each GUI pass projects the target into
 * screen space and picks the box title from the result.
 */
#include "core/rect_script.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/imgui.h"

void RectScript::start() {
  const engine::Screen& s = world().service<engine::Screen>();
  aim = {(static_cast<float>(s.width) - width) / 2, (static_cast<float>(s.height) - height) / 2,
         width, height};
}

void RectScript::on_gui() {
  engine::Camera* cam = engine::Camera::main(world());
  engine::GameObject* target = cubePos.get();
  bool inside = false;
  if (cam && target) {
    engine::Vec3 p = cam->world_to_screen_point(target->transform().position());
    // The projected y is flipped to match aim: on a 600-high screen, 100 becomes 500. Edges count
    // as inside.
    const float y = static_cast<float>(world().service<engine::Screen>().height) - p.y;
    inside = p.x >= aim.x && p.x <= aim.x + aim.width && y >= aim.y && y <= aim.y + aim.height;
  }
  engine::Gui::box(aim, inside ? "Box In Rect" : "This is a title");
}
