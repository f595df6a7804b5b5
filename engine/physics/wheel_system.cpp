/*
 * Gathers the enabled wheels and steps them in two passes: the first counts wheels per body, the
 * second hands each wheel its body's count. The split is needed because a wheel's share of the
 * mass depends on wheels later in the list.
 */
#include "engine/physics/wheel_system.h"

#include <algorithm>
#include <utility>

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

void WheelSystem::add(WheelCollider& wheel) {
  for (const Ref<WheelCollider>& w : wheels_)
    if (w == &wheel) return;
  wheels_.emplace_back(&wheel);
}

void WheelSystem::remove(WheelCollider& wheel) {
  // Dead references go too, since they no longer match any wheel.
  std::erase_if(wheels_, [&](const Ref<WheelCollider>& w) { return !w || w == &wheel; });
}

void WheelSystem::physics_step(World&, float dt) {
  std::erase_if(wheels_, [](const Ref<WheelCollider>& w) { return !w; });
  if (wheels_.empty()) return;
  // Wheels on one body share its mass; count them once per step.
  std::vector<std::pair<Rigidbody*, int>> bodies;
  std::vector<WheelCollider*> live;
  for (const Ref<WheelCollider>& r : wheels_) {
    WheelCollider* w = r.get();
    if (!w->is_active_and_enabled()) continue;
    live.push_back(w);
    Rigidbody* b = w->body();
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.first == b; });
    if (it == bodies.end())
      bodies.emplace_back(b, 1);
    else
      ++it->second;
  }
  for (WheelCollider* w : live) {
    Rigidbody* b = w->body();
    // The first pass entered every live wheel's body, null included, so this finds its entry. Four
    // wheels on a 1200 kg body each get 4 and carry 300 kg.
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.first == b; });
    w->step(dt, it->second);
  }
}

}  // namespace engine
