// Searches by component type against a plain walk of every object the test
// made, through a long seeded run of the changes a game makes: objects made,
// copied from templates and parented; components added to old objects and
// destroyed; objects activated, deactivated, destroyed now and after a delay;
// scenes switched with persistent objects kept. The world answers from an
// index it keeps; the walk is what that index must agree with at every step,
// order included.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/scene_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

struct Brain : engine::Behaviour<Brain> {};
struct Chaser : engine::Behaviour<Chaser, Brain> {};
struct Sleeper : engine::Behaviour<Sleeper, Brain> {};
struct Radio : engine::Behaviour<Radio> {};
// Asks for every brain while it is being made and while it goes, as scripts
// do from awake and on_destroy.
struct Census : engine::Behaviour<Census> {
  std::size_t at_awake = 0;
  std::size_t* at_destroy = nullptr;
  void awake() override { at_awake = world().find_objects_of_type<Brain>(true).size(); }
  void on_destroy() override {
    if (at_destroy) *at_destroy = world().find_objects_of_type<Brain>(true).size();
  }
};

class TypeSearchTest : public vtest::SceneTest {
 protected:
  // Every object made, in the order the world made it.
  std::vector<Ref<GameObject>> made;
  // Components destroyed this frame: still attached, no longer found.
  std::set<const Component*> going;

  void note_tree(GameObject& g) {
    made.emplace_back(&g);
    for (engine::Transform* c : g.transform().children()) note_tree(c->game_object());
  }
  GameObject* object(std::string name, GameObject* parent = nullptr) {
    GameObject* g = world.create(std::move(name), parent ? &parent->transform() : nullptr);
    made.emplace_back(g);
    return g;
  }
  void frame() {
    frames(1);
    going.clear();
  }

  template <class T>
  std::vector<T*> walk(bool include_inactive) const {
    std::vector<T*> out;
    for (const auto& r : made) {
      if (!r || r->is_destroying() || (!include_inactive && !r->active_in_hierarchy())) continue;
      for (const auto& c : r->components())
        if (c && !going.count(c.get()))
          if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  void agree(const std::string& where) {
    SCOPED_TRACE(where);
    for (bool inactive : {false, true}) {
      const std::vector<T*> expected = walk<T>(inactive);
      ASSERT_EQ(world.find_objects_of_type<T>(inactive), expected) << "inactive " << inactive;
      ASSERT_EQ(world.find_object_of_type<T>(inactive), expected.empty() ? nullptr : expected[0]);
    }
    for (const auto& r : made) {
      if (!r) continue;
      std::vector<T*> own;
      for (const auto& c : r->components())
        if (c && !going.count(c.get()))
          if (T* t = dynamic_cast<T*>(c.get())) own.push_back(t);
      ASSERT_EQ(r->get_all<T>(), own) << r->name();
      ASSERT_EQ(r->get<T>(), own.empty() ? nullptr : own[0]) << r->name();
    }
  }
  Component* add_some(GameObject& g, int kind) {
    switch (kind) {
      case 0:
        return g.add<Chaser>();
      case 1:
        return g.add<Sleeper>();
      case 2:
        return g.add<Radio>();
      default:
        return g.add<Brain>();
    }
  }
  GameObject* pick_live() {
    std::vector<GameObject*> live;
    for (const auto& r : made)
      if (r && !r->is_destroying()) live.push_back(r.get());
    if (live.empty()) return nullptr;
    return live[world.random().range(0, static_cast<int>(live.size()))];
  }
};

TEST_F(TypeSearchTest, AnswersAsAWalkOfEveryObjectThroughEveryKindOfChange) {
  auto scene = [this](const char* tag) {
    return [this, tag](engine::World&) {
      GameObject* root = object(std::string(tag) + "Root");
      add_some(*root, 0);
      add_some(*object("Child", root), 1);
      add_some(*root, 2);
    };
  };
  world.register_scene("North", 0, scene("North"));
  world.register_scene("South", 1, scene("South"));
  GameObject* guard = world.create_template("Guard");
  guard->add<Chaser>();
  guard->add<Radio>();
  GameObject* eye = world.create("Eye", &guard->transform());
  eye->add<Sleeper>();
  eye->set_active(false);
  guard->add<Sleeper>();

  engine::Random& dice = world.random();
  for (int step = 0; step < 1500; ++step) {
    const int op = dice.range(0, 12);
    std::string what = "step " + std::to_string(step) + " op " + std::to_string(op);
    GameObject* g = pick_live();
    switch (op) {
      case 0:
      case 1: {
        GameObject* n = object("Made", dice.range(0, 3) == 0 ? g : nullptr);
        for (int k = dice.range(0, 4); k > 0; --k) add_some(*n, dice.range(0, 4));
        break;
      }
      case 2:  // an old object gains one: it takes its place by creation order
        if (g) add_some(*g, dice.range(0, 4));
        break;
      case 3:
        if (g)
          for (const auto& c : g->components())
            if (c && !going.count(c.get()) && dice.range(0, 2) == 0) {
              world.destroy(c.get());
              going.insert(c.get());
            }
        break;
      case 4:
        if (g) g->set_active(!g->active_self());
        break;
      case 5:
        if (g && dice.range(0, 3) == 0) world.destroy(g);
        break;
      case 6:
        if (g) world.destroy(g, 0.05f);
        break;
      case 7:
        note_tree(*world.instantiate(*guard, g && dice.range(0, 2) ? &g->transform() : nullptr));
        break;
      case 8:
        if (g) world.dont_destroy_on_load(g);
        break;
      case 9:
        if (dice.range(0, 10) == 0) world.load_scene(dice.range(0, 2));
        break;
      case 10:
        if (g) g->add<Census>();
        break;
      default:
        frame();
        break;
    }
    agree<Brain>(what);
    agree<Chaser>(what);
    // Radios are first asked for well into the run, when plenty exist.
    if (step > 700) agree<Radio>(what);
    if (HasFatalFailure()) return;
  }
}

// What a component sees of the search while it is made and while it goes.
TEST_F(TypeSearchTest, AwakeAndOnDestroySeeTheWorldAsItStands) {
  GameObject* a = object("a");
  a->add<Chaser>();
  GameObject* b = object("b");
  auto* census = b->add<Census>();
  std::size_t at_destroy = 99;
  census->at_destroy = &at_destroy;
  EXPECT_EQ(census->at_awake, 1u);
  b->add<Sleeper>();
  world.destroy(a);
  EXPECT_EQ(world.find_objects_of_type<Brain>(true).size(), 1u) << "a is being destroyed";
  frame();
  EXPECT_EQ(world.find_objects_of_type<Brain>(true).size(), 1u);
  world.destroy(b);
  frame();
  EXPECT_EQ(at_destroy, 0u) << "its own object's sleeper is going with it";
}

}  // namespace
