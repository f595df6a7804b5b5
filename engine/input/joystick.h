// An on-screen stick widget. The driver presses, moves and releases sticks by
// name; this component shows one of them to the game and feeds its two named
// axes. It reads 0 while released or disabled, and switching it off lets go
// of the stick, as a widget that is hidden under the finger does.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Joystick : public Behaviour<Joystick> {
 public:
  std::string stick_name = "move";
  std::string horizontal_axis = "Horizontal";
  std::string vertical_axis = "Vertical";

  // The move stick ("move": "Horizontal", "Vertical") and the fire stick
  // ("fire": "FiringX", "FiringY").
  static Joystick* add_move_stick(GameObject& g);
  static Joystick* add_fire_stick(GameObject& g);

  // Inside the unit circle; 0 when released or disabled.
  Vec2 value() const;
  float horizontal() const { return value().x; }
  float vertical() const { return value().y; }
  bool is_pressed() const;
  bool pressed_this_frame() const;
  bool released_this_frame() const;

  void awake() override;
  void on_disable() override;
};

}  // namespace engine
