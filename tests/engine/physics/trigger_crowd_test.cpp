#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/shape_geometry.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Quat;
using engine::Vec3;
using vtest::ContactRecorder;

class TriggerCrowd : public vtest::PhysicsTest {
 protected:
  struct Member {
    engine::GameObject* object;
    engine::Collider* collider;
    ContactRecorder* log;
    Vec3 velocity;
    bool renewed = false;  // switched off since the last step
  };

  Vec3 somewhere() {
    return {rng.range(-10.0f, 10.0f), rng.range(0.0f, 2.0f), rng.range(-10.0f, 10.0f)};
  }
  Vec3 heading() { return {rng.range(-3.0f, 3.0f), 0, rng.range(-3.0f, 3.0f)}; }

  void add(const std::string& name, bool trigger, int shape) {
    engine::GameObject* g = nullptr;
    if (shape == 0)
      g = sphere(name, somewhere(), rng.range(0.3f, 2.0f), trigger);
    else if (shape == 1)
      g = box(name, somewhere(),
              {rng.range(0.5f, 3.0f), rng.range(0.5f, 3.0f), rng.range(0.5f, 3.0f)}, trigger);
    else
      g = capsule(name, somewhere());
    g->get<engine::Collider>()->is_trigger = trigger;
    g->transform().set_rotation(Quat::euler(0, rng.range(0.0f, 90.0f), 0));
    members.push_back({g, g->get<engine::Collider>(), g->add<ContactRecorder>(), heading()});
  }

  using Pairs = std::set<std::pair<std::string, std::string>>;

  // Every ordered pair (listener, other) whose shapes meet, one side a
  // trigger. Boxes against boxes and capsules a hair from contact are left
  // to Bullet's general test, after its own boxes, which are not ours: such
  // pairs go to `vague` instead, what they hear is not checked.
  Pairs meeting(Pairs& vague) {
    Pairs out;
    for (const Member& a : members)
      for (const Member& b : members) {
        if (&a == &b || !a.collider->enabled() || !b.collider->enabled()) continue;
        if (!a.collider->is_trigger && !b.collider->is_trigger) continue;
        const engine::detail::ShapeDesc da = engine::detail::world_shape(*a.collider);
        const engine::detail::ShapeDesc db = engine::detail::world_shape(*b.collider);
        bool exact = true;
        const bool hit = engine::detail::overlaps(da, db, &exact);
        if (!exact)
          vague.insert({a.object->name(), b.object->name()});
        else if (hit)
          out.insert({a.object->name(), b.object->name()});
      }
    return out;
  }

  const Member& named(const std::string& name) const {
    return *std::find_if(members.begin(), members.end(),
                         [&](const Member& m) { return m.object->name() == name; });
  }

  engine::Random rng{31};
  std::vector<Member> members;
};

// Sensors and solids of every shape walk about a yard, now and then jump
// across it, and are switched off for a while or off and straight back on,
// so leaves move, leave their widened boxes, go and come back under new
// names. At every step each side of each pair hears exactly what a plain
// test of every pair says: an enter where a pair began (or a side came back),
// a stay where it lasted, an exit where it ended with both sides still on.
TEST_F(TriggerCrowd, EveryStepReportsExactlyThePairsThatMeet) {
  for (int i = 0; i < 60; ++i) add((i < 24 ? "T" : "S") + std::to_string(i), i < 24, i % 3);
  Pairs before, vague_before;
  int enters = 0, exits = 0, renewals = 0, vague = 0;
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (Member& m : members) {
      m.log->events.clear();
      const float roll = rng.value();
      if (roll < 0.01f) {
        m.object->transform().set_position(somewhere());
      } else {
        if (roll < 0.05f) m.velocity = heading();
        m.object->transform().translate(m.velocity * 0.02f, engine::Space::World);
        const Vec3 at = m.object->transform().position();
        if (std::abs(at.x) > 11 || std::abs(at.z) > 11) m.velocity = -m.velocity;
      }
      const float toggle = rng.value();
      if (toggle < 0.01f) {
        m.collider->set_enabled(!m.collider->enabled());
      } else if (toggle < 0.02f && m.collider->enabled()) {
        m.collider->set_enabled(false);
        m.collider->set_enabled(true);
      }
      if (!m.collider->enabled() || toggle < 0.02f) m.renewed = true;
    }
    steps(1);
    Pairs vague_now;
    const Pairs now = meeting(vague_now);
    vague += static_cast<int>(vague_now.size());
    // A pair left vague now or at the last step may hear anything.
    auto checked = [&](const std::string& self, const std::string& other) {
      return !vague_now.count({self, other}) && !vague_before.count({self, other});
    };
    std::vector<std::string> expected, heard;
    auto renewed = [&](const std::pair<std::string, std::string>& p) {
      return named(p.first).renewed || named(p.second).renewed;
    };
    for (const auto& p : now) {
      if (!checked(p.first, p.second)) continue;
      const bool enter = !before.count(p) || renewed(p);
      enters += enter;
      expected.push_back(p.first + (enter ? " enter:" : " stay:") + p.second);
    }
    for (const auto& p : before)
      if (!now.count(p) && !renewed(p) && checked(p.first, p.second) &&
          named(p.first).collider->enabled() && named(p.second).collider->enabled()) {
        ++exits;
        expected.push_back(p.first + " exit:" + p.second);
      }
    for (Member& m : members) {
      for (const std::string& e : m.log->events)
        if (checked(m.object->name(), e.substr(e.find(':') + 1)))
          heard.push_back(m.object->name() + " " + e);
      renewals += m.renewed;
      m.renewed = !m.collider->enabled();
    }
    std::sort(expected.begin(), expected.end());
    std::sort(heard.begin(), heard.end());
    ASSERT_EQ(heard, expected);
    before = now;
    vague_before = vague_now;
  }
  // The crowd did meet, part and come back.
  EXPECT_GT(enters, 300);
  EXPECT_GT(exits, 200);
  EXPECT_GT(renewals, 1000);
  EXPECT_LT(vague, 100);
}

}  // namespace
