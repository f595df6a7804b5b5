/*
 * Turns each GUI call into a command added to the UI system's record, stamped with the colour in
 * force at that moment. Colour and enabled state live in the current world's UiSystem, not here.
 */
#include "engine/ui/imgui.h"

#include <string>

#include "engine/scene/world.h"

namespace engine {

namespace {
UiSystem& ui() {
  return World::current().service<UiSystem>();
}

void put(GuiKind kind, GuiRect rect, std::string_view text, bool pressed = false) {
  UiSystem& u = ui();
  u.record({kind, rect, std::string(text), u.gui_color, pressed});
}
}  // namespace

void Gui::label(GuiRect rect, std::string_view text) {
  put(GuiKind::Label, rect, text);
}
void Gui::box(GuiRect rect, std::string_view text) {
  put(GuiKind::Box, rect, text);
}
void Gui::draw_texture(GuiRect rect, std::string_view texture) {
  put(GuiKind::Texture, rect, texture);
}

bool Gui::button(GuiRect rect, std::string_view caption) {
  UiSystem& u = ui();
  // Looking a caption up does not use the press up, so two enabled buttons with one caption both
  // answer true.
  bool pressed = u.gui_enabled && u.gui_pressed(caption);
  put(GuiKind::Button, rect, caption, pressed);
  return pressed;
}

Color Gui::color() {
  return ui().gui_color;
}
void Gui::set_color(Color c) {
  ui().gui_color = c;
}
bool Gui::enabled() {
  return ui().gui_enabled;
}
void Gui::set_enabled(bool on) {
  ui().gui_enabled = on;
}

}  // namespace engine
