/*
 * Three independent components turn pointer axes into changes of their own transform on each
 * update. MouseLook2 keeps its pitch in rotationY between frames, while the other two work
 * straight from the current transform and store nothing.
 */
#include "player/mouse_look.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void MouseLook2::start() {
  // Keeps physics from turning the body against the look; the |= preserves constraints already
  // set.
  if (auto* body = game_object().get<engine::Rigidbody>())
    body->constraints |= engine::RigidbodyConstraints::FreezeRotation;
}

void MouseLook2::update() {
  const engine::Input& input = world().service<engine::Input>();
  if (!input.get_mouse_button(0) || input.is_pointer_over_ui()) return;
  const float mx = input.get_axis("Mouse X"), my = input.get_axis("Mouse Y");
  const float yaw = transform().local_euler_angles().y;
  switch (axes) {
    case RotationAxes::MouseX:
      transform().rotate({0, mx * sensitivityX, 0});
      break;
    case RotationAxes::MouseXAndY:
      // The limit applies to the running total, not to the frame's step: 58 plus 1 * 5 gives 63,
      // held at 60, and the x angle becomes -60.
      rotationY = engine::mathf::clamp(rotationY + my * sensitivityY, minimumY, maximumY);
      transform().set_local_euler_angles({-rotationY, yaw + mx * sensitivityX, 0});
      break;
    case RotationAxes::MouseY:
      rotationY = engine::mathf::clamp(rotationY + my * sensitivityY, minimumY, maximumY);
      transform().set_local_euler_angles({-rotationY, yaw, 0});
      break;
  }
}

void FancyMouseLook::update() {
  const engine::Input& input = world().service<engine::Input>();
  // Yaw about the world's up axis and pitch about the object's own x axis keep roll from building
  // up.
  transform().rotate({0, input.get_axis("Mouse X") * sensitivity, 0}, engine::Space::World);
  transform().rotate({-input.get_axis("Mouse Y") * sensitivity, 0, 0});
}

void FancyZoom::update() {
  const float s = world().service<engine::Input>().get_axis("Mouse ScrollWheel");
  if (s == 0) return;
  // Sensitivity counts twice: at 2, a scroll of 0.1 moves 2 * 0.1 * 2 = 0.4 units.
  transform().set_local_position(engine::move_towards(transform().local_position(),
                                                      s > 0 ? zoomIn : zoomOut,
                                                      sensitivity * std::fabs(s) * sensitivity));
}
