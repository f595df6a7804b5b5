/*
 * Shows one of Input's sticks to the game. The widget keeps no stick state: each query looks the
 * stick up in Input by stick_name, so changing that name switches sticks at once. awake registers
 * the widget with Input, and on_disable lets its stick go.
 */
#include "engine/input/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

Joystick* Joystick::add_move_stick(GameObject& g) {
  return g.add<Joystick>();
}

Joystick* Joystick::add_fire_stick(GameObject& g) {
  auto* j = g.add<Joystick>();
  j->stick_name = "fire";
  j->horizontal_axis = "FiringX";
  j->vertical_axis = "FiringY";
  return j;
}

Vec2 Joystick::value() const {
  if (!is_active_and_enabled()) return {};
  StickState s = world().service<Input>().stick(stick_name);
  return s.pressed ? s.value : Vec2{};
}

bool Joystick::is_pressed() const {
  return is_active_and_enabled() && world().service<Input>().stick(stick_name).pressed;
}

bool Joystick::pressed_this_frame() const {
  return is_active_and_enabled() && world().service<Input>().stick_pressed_this_frame(stick_name);
}

// Unlike the other queries this one skips the enabled check, so a disabled widget can still report
// a release.
bool Joystick::released_this_frame() const {
  return world().service<Input>().stick_released_this_frame(stick_name);
}

void Joystick::awake() {
  world().service<Input>().register_joystick(*this);
}

void Joystick::on_disable() {
  world().service<Input>().release_stick_now(stick_name);
}

}  // namespace engine
