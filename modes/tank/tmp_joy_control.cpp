/*
 * The chosen index is static, and setControl() applies it to the tank: everything is switched off
 * first, then the one chosen scheme is switched on. A click steps to the next index, while the
 * overload with an index jumps straight to it.
 */
#include "modes/tank/tmp_joy_control.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "modes/tank/control_schemes.h"
#include "modes/tank/single_joy_stick_controller.h"

void TmpJoyControl::register_methods(engine::MethodTable<TmpJoyControl>& m) {
  m.add("OnClick", &TmpJoyControl::OnClick);
}

void TmpJoyControl::OnClick() {
  // Wraps after the last scheme: 3 goes to 0.
  selectionIndex = (selectionIndex + 1) % 4;
  setControl();
}

// The index is stored unchecked; 7, for instance, drives by keyboard, and the next click gives 0.
void TmpJoyControl::setControl(int index) {
  selectionIndex = index;
  setControl();
}

void TmpJoyControl::setControl() {
  engine::GameObject* t = tank.get();
  auto enable = [&](auto* c, bool on) {
    if (c) c->set_enabled(on);
  };
  // Switching all four off first means two schemes never steer together, whichever was active
  // before.
  if (t) {
    enable(t->get<SingleJoyStickController>(), false);
    enable(t->get<DoubleJoyStickController>(), false);
    enable(t->get<touchController>(), false);
    enable(t->get<KeyBoardController>(), false);
  }
  if (SingleJoystick) SingleJoystick->set_active(false);
  if (DoubleJoystick) DoubleJoystick->set_active(false);
  auto label = [&](const char* text) {
    if (controlName) controlName->text = text;
  };
  switch (selectionIndex) {
    case 1:
      label("Control: 2 Joysticks");
      if (t) enable(t->get<DoubleJoyStickController>(), true);
      if (DoubleJoystick) DoubleJoystick->set_active(true);
      break;
    case 2:
      label("Control: Touch");
      if (t) enable(t->get<touchController>(), true);
      break;
    case 3:
      label("Control: 1 Joysticks");
      if (t) enable(t->get<SingleJoyStickController>(), true);
      break;
    case 0:
      label("Control: Keyboard");
      [[fallthrough]];
    // An index outside 0 to 3 also gets the keyboard, but the label keeps its old text.
    default:
      if (t) enable(t->get<KeyBoardController>(), true);
      break;
  }
}
