/*
 * A service polls the enabled sticks early in the frame, once the input service has run. Sticks
 * join its list when enabled and stay there while disabled, since the poll skips them; an entry
 * goes once its stick no longer exists. The state turns on finger_: -1 means free, 0 or more is
 * the id of the touch being followed.
 */
#include "engine/input/touch_stick.h"

#include <algorithm>
#include <vector>

#include "engine/scene/service.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Polls every enabled stick right after the frame's touches land, so each
// reader sees the same state whatever order the components update in.
class TouchStickPass final : public Service {
 public:
  explicit TouchStickPass(World&) {}
  int order() const override { return -999; }  // just after Input (-1000)
  void begin_frame(World& world) override {
    std::erase_if(sticks, [](const Ref<TouchStick>& s) { return !s; });
    const Input& input = world.service<Input>();
    // Handlers raised by poll may enable a new stick and grow the list, which would break a loop
    // running over it directly.
    auto snapshot = sticks;
    for (const Ref<TouchStick>& s : snapshot)
      if (TouchStick* t = s.get(); t && t->is_active_and_enabled()) t->poll(input);
  }
  std::vector<Ref<TouchStick>> sticks;
};
}  // namespace

bool TouchStick::contains(Vec2 p) const {
  return p.x >= area_min.x && p.x <= area_max.x && p.y >= area_min.y && p.y <= area_max.y;
}

void TouchStick::on_enable() {
  auto& pass = world().service<TouchStickPass>();
  for (const Ref<TouchStick>& s : pass.sticks)
    if (s == this) return;
  pass.sticks.emplace_back(this);
}

void TouchStick::on_disable() {
  lift();
}

void TouchStick::lift() {
  // A stick disabled after its finger has gone raises no second on_lifted.
  if (finger_ < 0) return;
  finger_ = -1;
  value_ = {};
  on_lifted.raise();
}

void TouchStick::poll(const Input& input) {
  const std::vector<Touch>& touches = input.touches();
  if (finger_ >= 0) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.finger_id == finger_; });
    if (it == touches.end() || it->phase == TouchPhase::Ended ||
        it->phase == TouchPhase::Canceled) {
      lift();
      return;
    }
    touch_ = *it;
  } else {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
      return t.phase == TouchPhase::Began && contains(t.position);
    });
    if (it == touches.end()) return;
    finger_ = it->finger_id;
    start_ = it->position;
    touch_ = *it;
    on_touched.raise();
  }
  // With radius 120, a finger 60 pixels right of its start gives (0.5, 0); at 240 pixels the
  // length is 2 and is cut back to (1, 0).
  Vec2 offset = (touch_.position - start_) / std::max(radius, 1e-3f);
  float len = offset.length();
  value_ = len > 1 ? offset / len : offset;
  on_touch_reference.raise(touch_);
  on_moved.raise(Vec3{value_.x, value_.y, 0});
}

}  // namespace engine
