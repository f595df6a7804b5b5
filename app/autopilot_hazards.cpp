// Hazards on the way: a beam, spike tiles or a flame head that the path to
// the next goal runs through. The hero stops short of it while it is on (the
// beam shows, the spikes stand above the floor, the flame burns), and goes
// the moment he sees it switch off, sink or go out, without stopping again
// until he is through: a player who hesitates in a beam is caught by it.
// A hazard that stays harmless for a while is simply crossed. With the laser
// card the beams let him through, so they are not waited for.
#include <algorithm>
#include <vector>

#include "app/autopilot.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/dragon_head.h"
#include "level_content/spike_tiles.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kLookAhead = 5.0f;  // how far along the path he looks
constexpr float kSampleStep = 0.2f;
constexpr float kBody = 0.7f;  // the hero's half width and a little room
// Where he waits, before the hazard's edge: a beam farther off, as it may
// reach for him when he comes close.
constexpr float kBeamStandOff = 1.9f;
constexpr float kStandOff = 1.0f;
constexpr double kFresh = 0.4;     // a switch seen this recently leaves a full safe spell
constexpr double kQuietFor = 4.0;  // harmless this long while he waits: it is off for good
constexpr float kFloorTop = 0.02f;

struct Hazard {
  const GameObject* object;
  const engine::BoxCollider* box;
  bool dangerous;
  bool beam;
};

bool inside(const Hazard& h, Vec3 p) {
  const engine::Transform& t = h.object->transform();
  const Vec3 local = t.inverse_transform_point(p) - h.box->center;
  const Vec3 scale = t.lossy_scale();
  auto within = [](float v, float half, float s) {
    return std::abs(v) * std::abs(s) <= half * std::abs(s) + kBody;
  };
  return within(local.x, h.box->size.get().x / 2, scale.x) &&
         within(local.z, h.box->size.get().z / 2, scale.z);
}

// The top of a box in the world, to tell spikes above the floor from sunk ones.
float top(const engine::BoxCollider& box) {
  return box.transform().transform_point(box.center.get() + Vec3{0, box.size.get().y / 2, 0}).y;
}

// Each hazard in the level, handed to `f` in turn.
template <class F>
void each_hazard(engine::World& world, F&& f) {
  if (!Constants::CardEquiped)
    for (GameObject* g : world.find_all_with_tag("LaserFence")) {
      auto* box = g->get<engine::BoxCollider>();
      auto* shown = g->get<engine::Renderer>();
      if (box && shown) f(Hazard{g, box, shown->enabled(), true});
    }
  for (spike_tiles* s : world.find_objects_of_type<spike_tiles>())
    if (auto* box = s->game_object().get<engine::BoxCollider>())
      f(Hazard{&s->game_object(), box, top(*box) > kFloorTop, false});
  for (dragon_head* d : world.find_objects_of_type<dragon_head>()) {
    auto* box = d->game_object().get<engine::BoxCollider>();
    if (!box) continue;
    auto* flame = d->game_object().get<engine::ParticleSystem>();
    f(Hazard{&d->game_object(), box, flame ? flame->is_playing() : box->enabled(), false});
  }
}

// Points along the path from the hero, every sample step, up to the
// look-ahead, into `points` (kept by the caller for its storage).
void samples(Vec3 from, const std::vector<Vec3>& path, Vec3 goal, std::vector<Vec3>& points) {
  points.assign(1, from);
  Vec3 at = from;
  float walked = 0;
  // The path's corners after its start, then the goal.
  for (std::size_t i = path.size() > 1 ? 1 : path.size(); i <= path.size(); ++i) {
    Vec3 next = i < path.size() ? path[i] : goal;
    next.y = at.y;
    Vec3 leg = next - at;
    const float length = leg.length();
    if (length <= 0) continue;
    leg = leg * (1 / length);
    for (float s = kSampleStep; s <= length; s += kSampleStep) {
      if (walked + s > kLookAhead) return;
      points.push_back(at + leg * s);
    }
    walked += length;
    at = next;
  }
}

}  // namespace

bool Autopilot::hazard_ahead(GameObject& hero, const std::vector<Vec3>& path, Vec3 goal) {
  // This runs every frame of a walk: its lists keep their storage.
  std::vector<Vec3>& ahead = hazard_scratch_.ahead;
  samples(hero.transform().position(), path, goal, ahead);
  std::vector<const GameObject*>& crossing = hazard_scratch_.crossing;
  std::vector<const GameObject*>& near = hazard_scratch_.near;
  crossing.clear();
  near.clear();
  const GameObject* burning = nullptr;
  bool go = false;
  each_hazard(world_, [&](const Hazard& h) {
    auto seen = danger_seen_at_.find(h.object);
    if (h.dangerous) seen = danger_seen_at_.insert_or_assign(h.object, now()).first;
    auto first = std::find_if(ahead.begin(), ahead.end(), [&](Vec3 p) { return inside(h, p); });
    if (first == ahead.end()) return;
    const float distance = static_cast<float>(first - ahead.begin()) * kSampleStep;
    if (distance == 0 ||
        std::find(crossing_.begin(), crossing_.end(), h.object) != crossing_.end()) {
      crossing.push_back(h.object);  // on his way through: no stopping now
      return;
    }
    if (distance > (h.beam ? kBeamStandOff : kStandOff)) return;
    near.push_back(h.object);
    if (h.dangerous) burning = h.object;
    const bool quiet = seen == danger_seen_at_.end() || now() - seen->second > kQuietFor;
    if (seen != danger_seen_at_.end() && now() - seen->second < kFresh) go = true;
    if (quiet && now() - hazard_wait_since_ > kQuietFor) go = true;
  });
  if (near.empty() || (!burning && go)) {
    crossing.insert(crossing.end(), near.begin(), near.end());
    crossing_.swap(crossing);
    through_ = crossing_.empty() ? "" : ", through " + crossing_.front()->name();
    hazard_wait_since_ = now();
    return false;
  }
  crossing_.swap(crossing);
  through_.clear();
  let_go();
  best_at_ = now();  // waiting is not being stuck
  doing_ = "waiting at " + (burning ? burning : near.front())->name() + " until it is off";
  return true;
}

}  // namespace app
