// Small scenes for the physics tests: a hero and guards as capsules, walls as
// boxes, and a recorder that writes down every contact its object is told of.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "tests/support/scene_fixture.h"

namespace vtest {

// Writes "enter:Other", "stay:Other", "exit:Other", "hit:Other" (collision enter) and so on.
class ContactRecorder : public engine::Behaviour<ContactRecorder> {
 public:
  std::vector<std::string> events;
  // Filled on collision enter only, so entry i belongs to the i-th "hit:" event.
  std::vector<engine::Collision> collisions;

  void on_trigger_enter(engine::Collider& o) override { add("enter", o); }
  void on_trigger_stay(engine::Collider& o) override { add("stay", o); }
  void on_trigger_exit(engine::Collider& o) override { add("exit", o); }
  // Solid contacts are written as hit, touch and part, triggers as enter, stay and exit, so
  // counting "enter:Hero" never picks up a solid bump.
  void on_collision_enter(const engine::Collision& c) override {
    add("hit", *c.collider);
    collisions.push_back(c);
  }
  void on_collision_stay(const engine::Collision& c) override { add("touch", *c.collider); }
  void on_collision_exit(const engine::Collision& c) override { add("part", *c.collider); }

  int count(const std::string& e) const {
    int n = 0;
    for (const auto& s : events) n += s == e;
    return n;
  }
  // Counts events that begin with `p`; rfind starting at position 0 can match only there. The
  // prefix "enter:" takes in whatever object came, and "enter:Hero" also counts "enter:HeroHeat",
  // which count() would not.
  int count_prefix(const std::string& p) const {
    int n = 0;
    for (const auto& s : events) n += s.rfind(p, 0) == 0;
    return n;
  }

 private:
  void add(const char* what, engine::Collider& o) {
    events.push_back(std::string(what) + ":" + o.game_object().name());
  }
};

class PhysicsTest : public SceneTest {
 protected:
  engine::PhysicsWorld& physics() { return world.service<engine::PhysicsWorld>(); }

  // `feet` is where the capsule's bottom goes: its centre sits 0.9 above the object's position,
  // half of the 1.8 height.
  engine::GameObject* capsule(const std::string& name, engine::Vec3 feet,
                              engine::Transform* parent = nullptr) {
    engine::GameObject* g = world.create(name, parent);
    g->transform().set_position(feet);
    auto* c = g->add<engine::CapsuleCollider>();
    c->radius = 0.4f;
    c->height = 1.8f;
    c->center = {0, 0.9f, 0};
    return g;
  }

  // `centre` is a world position even under a parent, and the size spreads evenly around it: a box
  // 1 high at y = -0.5 has its top at y = 0.
  engine::GameObject* box(const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                          bool trigger = false, engine::Transform* parent = nullptr) {
    engine::GameObject* g = world.create(name, parent);
    g->transform().set_position(centre);
    auto* b = g->add<engine::BoxCollider>();
    b->size = size;
    b->is_trigger = trigger;
    return g;
  }

  engine::GameObject* sphere(const std::string& name, engine::Vec3 centre, float radius,
                             bool trigger, engine::Transform* parent = nullptr) {
    engine::GameObject* g = world.create(name, parent);
    g->transform().set_position(centre);
    auto* s = g->add<engine::SphereCollider>();
    s->radius = radius;
    s->is_trigger = trigger;
    return g;
  }

  // Runs exactly `n` physics steps (whole frames until the count is reached).
  void steps(int n) {
    // The target is fixed before the first frame, so a frame that runs no physics step just lets
    // the loop go on; with n = 0 no frame runs at all.
    std::uint64_t until = world.time().fixed_step_count() + n;
    while (world.time().fixed_step_count() < until) world.step();
  }
};

}  // namespace vtest
