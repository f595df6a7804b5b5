// The autopilot among the traps of the real levels: it waits short of level
// 8's standing spikes and burning flame heads and of level 7's lit beams
// (once their lesson is over), and is never inside one while it is on; each
// level is won at the first try.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/play.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/dragon_head.h"
#include "level_content/spike_tiles.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kHeroRadius = 0.4f;
constexpr float kWaitingNear = 3.5f;

// A hazard's box and whether it is on this frame.
struct Lit {
  GameObject* object;
  bool on;
};
using Finder = std::function<std::vector<Lit>(engine::World&)>;

std::vector<Lit> beams(engine::World& world) {
  std::vector<Lit> out;
  for (GameObject* g : world.find_all_with_tag("LaserFence"))
    out.push_back({g, g->get<engine::Renderer>()->enabled()});
  return out;
}

std::vector<Lit> flames(engine::World& world) {
  std::vector<Lit> out;
  for (dragon_head* d : world.find_objects_of_type<dragon_head>())
    out.push_back({&d->game_object(), d->game_object().get<engine::Collider>()->enabled()});
  return out;
}

std::vector<Lit> spikes(engine::World& world) {
  std::vector<Lit> out;
  for (spike_tiles* s : world.find_objects_of_type<spike_tiles>()) {
    auto* box = s->game_object().get<engine::BoxCollider>();
    const float top =
        s->transform().transform_point(box->center.get() + Vec3{0, box->size.get().y / 2, 0}).y;
    out.push_back({&s->game_object(), top > 0});
  }
  return out;
}

// How far the hero at `p` stands outside the hazard's box on the floor (0 inside).
float outside(const GameObject& g, Vec3 p) {
  auto* box = g.get<engine::BoxCollider>();
  const Vec3 local = g.transform().inverse_transform_point(p) - box->center;
  const Vec3 s = g.transform().lossy_scale();
  const float dx = std::max(0.f, std::abs(local.x * s.x) - box->size.get().x * std::abs(s.x) / 2);
  const float dz = std::max(0.f, std::abs(local.z * s.z) - box->size.get().z * std::abs(s.z) / 2);
  return std::max(0.f, std::sqrt(dx * dx + dz * dz) - kHeroRadius);
}

struct Case {
  int level;
  const char* what;
  Finder find;
  bool lessonOver;  // the must-die lesson already learnt on this save
};

TEST(AutopilotHazards, WaitsWhileATrapIsOnAndCrossesOnlyWhileItIsOff) {
  const Case cases[] = {
      {8, "flame heads", flames, false},
      {8, "spike tiles", spikes, false},
      {7, "beams", beams, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + ": " + c.what);
    app::PlayOptions o;
    o.save_path = ":memory:";
    o.level = c.level;
    o.autopilot = true;
    o.levels = 1;
    o.quiet_log = true;
    std::ostringstream out, err;
    app::PlayRun run(o, out, err);
    ASSERT_TRUE(run.start()) << err.str();
    if (c.lessonOver) run.world().service<engine::Prefs>().set_int("MustDie", 1);
    int waited = 0, caught = 0, met = 0;
    Vec3 last;
    while (run.step()) {
      GameObject* hero = run.world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
      if (!hero) continue;
      const Vec3 at = hero->transform().position();
      const bool still = (at - last).length() < 1e-3f;
      last = at;
      for (const Lit& h : c.find(run.world())) {
        const float gap = outside(*h.object, at);
        if (gap == 0) ++met;
        if (gap == 0 && h.on) ++caught;
        if (gap > 0 && gap < kWaitingNear && h.on && still) ++waited;
      }
    }
    app::PlayReport r = run.finish();
    ASSERT_EQ(r.results.size(), 1u) << r.ending;
    EXPECT_TRUE(r.results.front().won) << r.results.front().note;
    EXPECT_GT(met, 0) << "the way runs through it";
    EXPECT_GT(waited, 0) << "he waited for it";
    EXPECT_EQ(caught, 0) << "never inside while it is on";
  }
}

}  // namespace
