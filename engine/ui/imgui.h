// The immediate-mode GUI, called from components' on_gui. Nothing is drawn:
// each call is recorded for the frame (tests and the command read it), and
// a button answers true in the frame the driver pressed its caption.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/ui_system.h"

namespace engine {

class Gui {
 public:
  static void label(GuiRect rect, std::string_view text);
  static void box(GuiRect rect, std::string_view text = {});
  static bool button(GuiRect rect, std::string_view caption);
  static void draw_texture(GuiRect rect, std::string_view texture);

  static Color color();
  static void set_color(Color c);
  // While off, buttons are drawn but never answer true.
  static bool enabled();
  static void set_enabled(bool on);
};

}  // namespace engine
