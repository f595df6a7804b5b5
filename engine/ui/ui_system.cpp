#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace engine {

namespace {

// True when the names from the object upwards end with the path's names.
bool matches(const GameObject& g, std::string_view path) {
  const Transform* t = &g.transform();
  while (true) {
    std::size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->game_object().name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->parent();
  }
}

}  // namespace

// Calls `f` with each matching active button in creation order until it
// answers true; answers whether one did.
template <class F>
bool UiSystem::each_button(std::string_view name_or_path, F&& f) const {
  if (name_or_path.empty()) return false;
  // Only objects bearing the path's last name can match: the world's name
  // lookup lists them in creation order, as a walk of every object would.
  std::size_t slash = name_or_path.rfind('/');
  std::string_view last =
      slash == std::string_view::npos ? name_or_path : name_or_path.substr(slash + 1);
  for (GameObject* g : world_.objects_named(last)) {
    if (g->is_destroying() || !g->active_in_hierarchy()) continue;
    if (!matches(*g, name_or_path)) continue;
    for (Button* b : g->get_all<Button>())
      if (f(b)) return true;
  }
  return false;
}

std::vector<Button*> UiSystem::find_buttons(std::string_view name_or_path) const {
  std::vector<Button*> out;
  each_button(name_or_path, [&](Button* b) {
    out.push_back(b);
    return false;
  });
  return out;
}

bool UiSystem::can_press(std::string_view name_or_path) const {
  return each_button(name_or_path, [](Button* b) { return b->can_press(); });
}

bool UiSystem::press(std::string_view name_or_path) {
  // Pressed after the walk: its listeners may add or rename objects.
  Button* found = nullptr;
  each_button(name_or_path, [&](Button* b) { return b->can_press() && (found = b); });
  return found && found->press();
}

void UiSystem::queue_press(std::string name) {
  queued_.push_back(std::move(name));
}

void UiSystem::begin_frame(World& world) {
  if (Input* input = world.find_service<Input>())
    for (std::string& name : input->take_ui_presses()) queued_.push_back(std::move(name));
  auto names = std::exchange(queued_, {});
  for (std::string& name : names)
    if (!press(name)) gui_presses_.push_back(std::move(name));
}

void UiSystem::before_gui(World&) {
  record_.clear();
  // Each frame's GUI starts from plain state, whatever the last caller left.
  gui_color = Color::white();
  gui_enabled = true;
}

void UiSystem::end_frame(World&) {
  gui_presses_.clear();
}

bool UiSystem::gui_pressed(std::string_view caption) const {
  return std::find(gui_presses_.begin(), gui_presses_.end(), caption) != gui_presses_.end();
}

}  // namespace engine
