// The autopilot on the start-up screens and menus: noticing a level button
// that only answers "coming soon", and a stretch of menu screens that leads
// nowhere, so a run ends with a note instead of spending its time limit.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autopilot.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace app {

namespace {

// Longer than any road through the start-up screens and menus takes (a
// silent promotion server is given up within its time-outs), far shorter
// than a run's time limit.
constexpr double kMenuStuck = 90.0;
constexpr std::size_t kButtonsNamed = 16;
// Panels slide off screen by several hundred canvas units; one that shows sits at its origin.
constexpr float kOnScreen = 300.0f;

// True when a button of that name can act and sits where a player sees it.
bool in_view(engine::World& world, const std::string& name) {
  for (engine::GameObject* g : world.objects_named(name)) {
    if (g->is_destroying() || !g->active_in_hierarchy()) continue;
    const engine::Vec3 p = g->transform().position();
    if (std::fabs(p.x) > kOnScreen || std::fabs(p.y) > kOnScreen) continue;
    for (engine::Button* b : g->get_all<engine::Button>())
      if (b->can_press()) return true;
  }
  return false;
}

}  // namespace

void Autopilot::watch_menus(bool on_menu) {
  const std::string& scene = world_.active_scene();
  if (!on_menu) {
    menu_since_ = -1;
    return;
  }
  // A new scene is progress: the clock starts again.
  if (menu_since_ < 0 || scene != menu_scene_) {
    menu_since_ = now();
    menu_scene_ = scene;
    level_tapped_.clear();
    return;
  }
  // A level button answered by the coming-soon panel (levels beyond the
  // build) is not tried again. Once every level button that can be pressed
  // has said so there is nothing left to play, and no need to wait the
  // stretch out.
  bool nothing_left = false;
  if (!level_tapped_.empty() && in_view(world_, "ComingSoonClose")) {
    if (!level_closed(level_tapped_)) closed_levels_.push_back(level_tapped_);
    level_tapped_.clear();
    nothing_left =
        std::none_of(level_buttons_.begin(), level_buttons_.end(),
                     [&](const std::string& name) { return can_tap(name) && !level_closed(name); });
  }
  if (!nothing_left && now() - menu_since_ < kMenuStuck) return;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.0f s", now() - menu_since_);
  stuck_ = "no way on from scene \"" + scene + "\" after " + buf +
           "; buttons on screen: " + buttons_on_screen();
  if (!closed_levels_.empty()) {
    stuck_ += "; coming soon:";
    for (const std::string& level : closed_levels_) stuck_ += " " + level;
  }
}

void Autopilot::level_tapped(const std::string& button) {
  level_tapped_ = button;
}

bool Autopilot::level_closed(const std::string& button) const {
  return std::find(closed_levels_.begin(), closed_levels_.end(), button) != closed_levels_.end();
}

std::string Autopilot::buttons_on_screen() const {
  std::vector<std::string> names;
  for (engine::Button* b : world_.find_objects_of_type<engine::Button>()) {
    if (!b->can_press()) continue;
    const std::string& name = b->game_object().name();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  if (names.empty()) return "none";
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < kButtonsNamed; ++i)
    out += (i ? ", " : "") + names[i];
  if (names.size() > kButtonsNamed)
    out += " and " + std::to_string(names.size() - kButtonsNamed) + " more";
  return out;
}

}  // namespace app
