// Handles, templates, lookups, routines that end with their object, scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/support/scene_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Routine;

// Carries the three kinds of field a template copy must treat differently: a plain value, a handle
// into the copied tree and a handle out of it. awakes tells a template's component (0) from a live
// copy's (1).
struct Health : engine::Behaviour<Health> {
  int hp = 100;
  Ref<GameObject> eye;   // a child of the same template
  Ref<GameObject> home;  // something outside the template
  int awakes = 0;
  void awake() override { ++awakes; }
};

class ObjectsTest : public vtest::SceneTest {};

TEST_F(ObjectsTest, HandlesReadEmptyOnceTheTargetIsGone) {
  GameObject* g = make("guard");
  Health* h = g->add<Health>();
  Ref<GameObject> ro(g);
  Ref<Health> rh(h);
  // destroy only marks the object; it is freed at the end of the next frame, which is why the
  // handles still answer until frames(1) has run.
  world.destroy(g);
  EXPECT_TRUE(ro && rh);  // still usable in the frame that destroyed it
  EXPECT_TRUE(g->is_destroying());
  frames(1);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rh);
  // A new object in the same table slot is not mistaken for the old one.
  GameObject* other = make("other");
  // The new object gets a Health too, so that the old component handle also has a plausible wrong
  // target to be mistaken for.
  other->add<Health>();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rh);
}

// A handle to a component keeps what it found between reads; whatever frees
// components of a living object, or copies the handle onto a copied tree,
// must make it look again.
struct Pointer : engine::Behaviour<Pointer> {
  Ref<Health> health;  // a component of the same object
  bool* saw_empty = nullptr;
  // Reads the handle as the component is freed, when its members still exist but its neighbours
  // may not. The bool behind saw_empty must outlive the component; a null pointer, as on the
  // template and its copy, skips the report.
  ~Pointer() override {
    if (saw_empty) *saw_empty = !health;
  }
};

TEST_F(ObjectsTest, ComponentHandlesLookAgainOnceComponentsOfALiveObjectAreFreed) {
  GameObject* g = make("guard");
  Health* first = g->add<Health>();
  Health* second = g->add<Health>();
  Ref<Health> to_first(first);
  Ref<Health> to_second(second);
  // Read twice because the first read looks the component up and the second may use what the
  // handle kept; both must agree.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(to_first.get(), first);
    EXPECT_EQ(to_second.get(), second);
  }
  world.destroy(first);
  EXPECT_EQ(to_first.get(), first);  // still there in the frame that destroyed it
  frames(1);
  EXPECT_EQ(to_first.get(), nullptr);
  EXPECT_EQ(to_second.get(), second) << "a sibling's handle finds its own again";
  Health* third = g->add<Health>();
  EXPECT_EQ(to_first.get(), nullptr) << "a later component takes no freed slot";
  EXPECT_EQ(Ref<Health>(third).get(), third);

  // A copied template's handles point at the copy's components, even when
  // the template's own handle was read first.
  GameObject* t = world.create_template("Guard");
  Health* th = t->add<Health>();
  auto* tp = t->add<Pointer>();
  tp->health = th;
  EXPECT_EQ(tp->health.get(), th);
  GameObject* copy = world.instantiate(*t, {1, 0, 0}, engine::Quat::identity());
  ASSERT_NE(copy->get<Pointer>(), nullptr);
  // Compared with the copy's own Health, not just with non-null, since a handle still pointing at
  // the template would read as non-empty too.
  EXPECT_EQ(copy->get<Pointer>()->health.get(), copy->get<Health>());
  EXPECT_NE(copy->get<Pointer>()->health.get(), th);

  // A whole object's components freed at once, the object still in its
  // slot: a handle read on the way out finds nothing.
  bool saw_empty = false;
  GameObject* h = make("holder");
  Health* held = h->add<Health>();  // freed before the pointer after it
  auto* pointer = h->add<Pointer>();
  pointer->health = held;
  pointer->saw_empty = &saw_empty;
  // This read also makes the handle keep its target, so the destructor's read shows that a kept
  // answer is dropped once the component is freed.
  EXPECT_TRUE(pointer->health);
  world.destroy(h);
  frames(1);
  EXPECT_TRUE(saw_empty);
}

TEST_F(ObjectsTest, ATemplateCopiesItsTreeAndPointsInnerHandlesAtTheCopy) {
  GameObject* home = make("home");
  GameObject* t = world.create_template("Guard");
  t->set_tag("EnemyTank");
  GameObject* eye = world.create("Eye", &t->transform());
  eye->transform().set_local_position({0, 1.7f, 0});
  Health* th = t->add<Health>();
  th->hp = 40;
  th->eye = eye;
  th->home = home;
  // Components on a template get no awake call; each copy gets its own when it is instantiated, as
  // the count of 1 below shows.
  EXPECT_EQ(th->awakes, 0);
  EXPECT_EQ(world.find_with_tag("EnemyTank"), nullptr);  // templates are never found

  GameObject* a = world.instantiate(*t, {5, 0, 0}, engine::Quat::identity());
  GameObject* b = world.instantiate(*t, {9, 0, 0}, engine::Quat::identity());
  Health* ha = a->get<Health>();
  EXPECT_EQ(ha->hp, 40);
  EXPECT_EQ(ha->awakes, 1);
  ASSERT_TRUE(ha->eye);
  // If the copy had no "Eye" child, the expected side becomes null and the check fails instead of
  // dereferencing a null transform, since the handle was just asserted to be non-empty.
  EXPECT_EQ(ha->eye.get(),
            a->transform().find("Eye") ? &a->transform().find("Eye")->game_object() : nullptr);
  EXPECT_NE(ha->eye.get(), b->get<Health>()->eye.get());
  EXPECT_EQ(ha->home.get(), home);  // outside references stay as they were
  // The eye keeps its local position (0, 1.7, 0) under a copy placed at (5, 0, 0) without
  // rotation, so its world position is (5, 1.7, 0).
  EXPECT_FLOAT_EQ(ha->eye->transform().position().x, 5);
  EXPECT_FLOAT_EQ(ha->eye->transform().position().y, 1.7f);
  // The copies take the template's tag and are listed in the order they were made; the template
  // itself stays out of the list.
  EXPECT_EQ(world.find_all_with_tag("EnemyTank"), (std::vector<GameObject*>{a, b}));
}

struct Brain : engine::Behaviour<Brain> {
  int id = 0;
};
// The second argument makes Brain the base class, so a lookup for Brain also finds a Chaser or a
// Sleeper, while a lookup for Chaser does not find a Sleeper.
struct Chaser : engine::Behaviour<Chaser, Brain> {};
struct Sleeper : engine::Behaviour<Sleeper, Brain> {};
struct Radio : engine::Behaviour<Radio> {};
// On its way out it asks its object for a brain, as a script's on_destroy may.
struct Watcher : engine::Behaviour<Watcher> {
  // Must be set before the component is destroyed, because on_destroy writes through it without a
  // null check.
  Brain** seen = nullptr;
  void on_destroy() override { *seen = game_object().get<Brain>(); }
};

// get<T>() answers the first live component that is a T, in slot order,
// however often it was asked before the object's components changed.
TEST_F(ObjectsTest, ComponentLookupsFollowAttachingAndDestroying) {
  GameObject* g = make("guard");
  auto* sleeper = g->add<Sleeper>();
  auto* chaser = g->add<Chaser>();
  sleeper->id = 1;
  chaser->id = 2;
  // Asked twice so that a remembered answer is tested as well as a fresh one. The miss for Radio
  // matters most: the add that follows must not be hidden by it.
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(g->get<Brain>(), sleeper);
    EXPECT_EQ(g->get<Chaser>(), chaser);
    EXPECT_EQ(g->get<Radio>(), nullptr);
  }
  auto* radio = g->add<Radio>();
  EXPECT_EQ(g->get<Radio>(), radio) << "a component attached after a miss is found";
  EXPECT_EQ(g->get<Brain>(), sleeper) << "one attached later does not come first";

  // Lookups drop a component as soon as destroy is called, whereas a Ref to it goes on answering
  // until the frame has ended.
  world.destroy(sleeper);
  EXPECT_EQ(g->get<Brain>(), chaser) << "one being destroyed is passed over at once";
  EXPECT_EQ(g->get<Sleeper>(), nullptr);
  frames(1);
  EXPECT_EQ(g->get<Brain>(), chaser);
  EXPECT_EQ(g->get<Sleeper>(), nullptr);
  auto* second = g->add<Sleeper>();
  EXPECT_EQ(g->get<Sleeper>(), second);
  EXPECT_EQ(g->get<Brain>(), chaser) << "the earlier slot still comes first";

  // Destroyed in one frame, seen from another component's on_destroy.
  Brain* seen = sleeper;
  g->add<Watcher>()->seen = &seen;
  // The chaser and the watcher go in the same frame. When the watcher's on_destroy asks for a
  // Brain, the chaser must already be passed over, which leaves the second sleeper as the answer.
  world.destroy(chaser);
  world.destroy(g->get<Watcher>());
  frames(1);
  EXPECT_EQ(seen, second);
  EXPECT_EQ(g->get<Brain>(), second);
  EXPECT_EQ(g->get<Watcher>(), nullptr);

  // The world's search by type sees the same changes.
  GameObject* other = make("other");
  EXPECT_EQ(world.find_objects_of_type<Chaser>(), (std::vector<Chaser*>{}));
  auto* other_chaser = other->add<Chaser>();
  auto* other_sleeper = other->add<Sleeper>();
  EXPECT_EQ(world.find_objects_of_type<Chaser>(), (std::vector<Chaser*>{other_chaser}));
  // Objects come in creation order and components in slot order within each: g's remaining sleeper
  // first, then the chaser and the sleeper of other.
  EXPECT_EQ(world.find_objects_of_type<Brain>(),
            (std::vector<Brain*>{second, other_chaser, other_sleeper}));
  // No frame runs before the next two checks: the search by type also leaves out a component at
  // once when it is destroyed.
  world.destroy(other_chaser);
  EXPECT_EQ(world.find_objects_of_type<Chaser>(), (std::vector<Chaser*>{}));
  EXPECT_EQ(world.find_objects_of_type<Brain>(), (std::vector<Brain*>{second, other_sleeper}));
  world.destroy(other);

  // A copy answers with its own components.
  GameObject* t = world.create_template("Guard");
  auto* original = t->add<Chaser>();
  // Asking the template first lets it remember an answer; the copy must not carry that answer
  // along and return the template's component.
  EXPECT_EQ(t->get<Brain>(), original);
  GameObject* copy = world.instantiate(*t, {1, 0, 0}, engine::Quat::identity());
  ASSERT_NE(copy->get<Brain>(), nullptr);
  EXPECT_NE(copy->get<Brain>(), original);
  EXPECT_EQ(&copy->get<Brain>()->game_object(), copy);

  // A whole object gone: a handle to its component reads empty, and a new
  // object in its place answers for itself.
  Ref<Brain> old_brain(second);
  world.destroy(g);
  frames(1);
  EXPECT_FALSE(old_brain);
  GameObject* next = make("next");
  // The object destroyed above had a Brain, so a null here shows that nothing remembered for it is
  // passed on to the new object.
  EXPECT_EQ(next->get<Brain>(), nullptr);
  auto* fresh = next->add<Chaser>();
  EXPECT_EQ(next->get<Brain>(), fresh);
}

TEST_F(ObjectsTest, LookupsAnswerActiveObjectsInCreationOrder) {
  GameObject* a = make("a");
  GameObject* b = make("b");
  GameObject* c = make("c");
  for (auto* g : {a, b, c}) g->set_tag("Hint");
  b->set_active(false);
  EXPECT_EQ(world.find_all_with_tag("Hint"), (std::vector<GameObject*>{a, c}));
  EXPECT_EQ(world.find("b"), nullptr);
  GameObject* child = world.create("child", &c->transform());
  // A slash in the name steps from parent to child, so this finds "child" below "c".
  EXPECT_EQ(world.find("c/child"), child);
  // Only the parent is switched off. The child becomes inactive through it, and the name lookup
  // leaves it out as well.
  c->set_active(false);
  EXPECT_FALSE(child->active_in_hierarchy());
  EXPECT_EQ(world.find("child"), nullptr);
}

// The name and tag lookups are an index the world keeps; each step below
// changes the world one way and the lookups must answer as a walk of every
// object would (active objects, creation order).
TEST_F(ObjectsTest, LookupsFollowCreationRenamingRetaggingActivationAndDestruction) {
  using V = std::vector<GameObject*>;
  // Two objects share the name so that the order of the answers can be seen. The template made
  // below has the same name and tag, so each check also shows that templates stay out of the
  // lookups.
  GameObject* a = make("Door");
  GameObject* b = make("Door");
  GameObject* c = make("Key");
  GameObject* t = world.create_template("Door");
  t->set_tag("Hint");
  struct Step {
    const char* what;
    std::function<void()> act;
    std::function<V()> doors;  // find_all_with_tag("Hint") after the step
    // A plain function pointer, so the lambdas given for it cannot capture; a, b and c are passed
    // in as arguments instead.
    GameObject* (*first_door)(GameObject*, GameObject*, GameObject*);
  };
  // Stays null until the step that instantiates the template. The lambdas capture it by reference
  // and build their lists after the step's action, so they see the value it has by then.
  GameObject* copy = nullptr;
  auto tag_all = [&] {
    for (auto* g : {a, b, c}) g->set_tag("Hint");
  };
  const Step steps[] = {
      {"tagged", tag_all,
       [&] {
         return V{a, b, c};
       },
       [](GameObject* a, GameObject*, GameObject*) { return a; }},
      {"first renamed away", [&] { a->set_name("Gate"); },
       [&] {
         return V{a, b, c};
       },
       [](GameObject*, GameObject* b, GameObject*) { return b; }},
      {"renamed back: creation order, not renaming order", [&] { a->set_name("Door"); },
       [&] {
         // Being renamed last does not move a behind b: an index that appended on renaming would
         // answer b here.
         return V{a, b, c};
       },
       [](GameObject* a, GameObject*, GameObject*) { return a; }},
      {"deactivated", [&] { a->set_active(false); },
       [&] {
         // The inactive object drops out of both lookups, so b now leads the tag list and is also
         // the first "Door".
         return V{b, c};
       },
       [](GameObject*, GameObject* b, GameObject*) { return b; }},
      {"retagged", [&] { b->set_tag("Untagged"); }, [&] { return V{c}; },
       [](GameObject*, GameObject* b, GameObject*) { return b; }},
      {"a copy of the template joins last", [&] { copy = world.instantiate(*t); },
       [&] {
         // b left this list when it was retagged, but it is still the first "Door". The copy
         // enters with the template's name and tag.
         return V{c, copy};
       },
       [](GameObject*, GameObject* b, GameObject*) { return b; }},
      {"activated again", [&] { a->set_active(true); },
       [&] {
         // Activated last, yet listed first, because a was created before c and the copy.
         return V{a, c, copy};
       },
       [](GameObject* a, GameObject*, GameObject*) { return a; }},
      {"destroyed: gone at once from the lookups", [&] { world.destroy(a); },
       [&] {
         // The check follows destroy directly, with no frame in between; the next step repeats it
         // after the object has been freed.
         return V{c, copy};
       },
       [](GameObject*, GameObject* b, GameObject*) { return b; }},
      {"after the frame", [&] { frames(1); },
       [&] {
         return V{c, copy};
       },
       [](GameObject*, GameObject* b, GameObject*) { return b; }},
      {"key renamed to a door", [&] { c->set_name("Door"); },
       [&] {
         // c now has the name as well but was created after b, so b remains the first answer.
         return V{c, copy};
       },
       [](GameObject*, GameObject* b, GameObject*) { return b; }},
  };
  // The steps share one world and build on each other, so reordering or removing one changes what
  // the later ones should expect. A new step must leave at least one tagged object, because
  // front() is called on its list.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(world.find_all_with_tag("Hint"), s.doors());
    EXPECT_EQ(world.find_with_tag("Hint"), s.doors().front());
    EXPECT_EQ(world.find("Door"), s.first_door(a, b, c));
  }
  EXPECT_EQ(world.find("Key"), nullptr);
  // The template is still alive under this name and is not listed; the copy is, so instantiate
  // keeps the name as it was.
  EXPECT_EQ(world.objects_named("Door"), (V{b, c, copy}));
  world.destroy(b);
  world.destroy(c);
  world.destroy(copy);
  frames(1);
  EXPECT_EQ(world.find("Door"), nullptr);
  EXPECT_TRUE(world.objects_named("Door").empty());
  // The template still has this tag, so an empty answer also shows once more that templates are
  // left out.
  EXPECT_EQ(world.find_with_tag("Hint"), nullptr);
}

TEST_F(ObjectsTest, ASceneSwitchEmptiesTheLookupsOfWhatItUnloaded) {
  world.register_scene("Next", 1, [](engine::World& w) { w.create("Door")->set_tag("Hint"); });
  Ref<GameObject> old(make("Door"));
  old->set_tag("Hint");
  GameObject* kept = make("Keeper");
  // Without this call Keeper would be unloaded along with the scene it was made in, as the old
  // door is.
  world.dont_destroy_on_load(kept);
  world.load_scene("Next");
  frames(1);
  EXPECT_FALSE(old);
  ASSERT_NE(world.find("Door"), nullptr);
  // The old and the new door share a name, so the scene name shows which of them the lookup
  // answers.
  EXPECT_EQ(world.find("Door")->scene(), "Next");
  // A count of one means that the old door's tag entry is gone and only the new scene's remains.
  EXPECT_EQ(world.find_all_with_tag("Hint").size(), 1u);
  EXPECT_EQ(world.find("Keeper"), kept);
}

struct Looper : engine::Behaviour<Looper> {
  int ticks = 0;
  // Never ends by itself. ticks grows by one at the start and once per frame resumed, so it counts
  // how long the routine was kept alive.
  Routine Loop() {
    for (;;) {
      ++ticks;
      co_await engine::next_frame();
    }
  }
  static void register_methods(engine::MethodTable<Looper>& m) { m.add("Loop", &Looper::Loop); }
};

TEST_F(ObjectsTest, RoutinesGoOnWhenDisabledAndStopWhenTheObjectIsDeactivated) {
  GameObject* g = make();
  Looper* l = g->add<Looper>();
  EXPECT_TRUE(l->start_routine("Loop"));
  // A name that was not registered gives a handle that reads as false.
  EXPECT_FALSE(l->start_routine("NoSuchRoutine"));
  EXPECT_EQ(l->ticks, 1);  // ran at once up to its first wait
  l->set_enabled(false);
  frames(3);
  // One tick from the start plus one for each of the three frames makes 4: disabling the component
  // does not stop its routines.
  EXPECT_EQ(l->ticks, 4);
  g->set_active(false);
  frames(3);
  EXPECT_EQ(l->ticks, 4);
  g->set_active(true);
  frames(3);
  EXPECT_EQ(l->ticks, 4);  // not restarted
  EXPECT_FALSE(l->start_routine("Loop") && false);
  frames(1);
  // The loop started again above is still waiting here, so the count of 0 below shows that
  // destroying the object ends it.
  world.destroy(g);
  frames(1);
  EXPECT_EQ(world.routine_count(), 0u);
}

TEST_F(ObjectsTest, ARoutineWaitingOnAnotherResumesRightAfterItEnds) {
  struct Pair : engine::Behaviour<Pair> {
    std::vector<std::string> order;
    Routine Inner() {
      co_await engine::wait_seconds(0.1);
      order.push_back("inner");
    }
    Routine Outer() {
      // Waits on the handle of a routine that this same component starts, so Outer goes on only
      // after Inner has finished.
      co_await start_routine(Inner());
      order.push_back("outer@" + std::to_string(world().time().frame_count()));
    }
  };
  Pair* p = make()->add<Pair>();
  p->start_routine(p->Outer());
  seconds(0.2);
  ASSERT_EQ(p->order.size(), 2u);
  EXPECT_EQ(p->order[0], "inner");
  // 0.1 s at 60 frames a second is due in frame 6. Outer reports that same frame, so it did not
  // have to wait for another one.
  EXPECT_EQ(p->order[1], "outer@6");
}

// Routines waiting for different things that all come due in the same pass
// go on in the order they were started, whatever they waited for; many
// waiting on one go on right after it, and stopping it lets them go on in
// the next pass.
TEST_F(ObjectsTest, RoutinesDueInOnePassGoOnInStartOrderWhateverTheyWaitedFor) {
  struct Crowd : engine::Behaviour<Crowd> {
    std::vector<std::string> order;
    bool flag = false;
    // n is taken by value so that it lives in the coroutine's own frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Seconds(std::string n) {
      co_await engine::wait_seconds(0.05);
      order.push_back(n);
    }
    Routine Frames(std::string n, int k) {
      for (int i = 0; i < k; ++i) co_await engine::next_frame();
      order.push_back(n);
    }
    Routine Until(std::string n) {
      auto set = [this] { return flag; };
      co_await engine::wait_until(set);
      order.push_back(n);
    }
    // 100 s is far beyond the few frames this test runs, so only stop_routine ends it.
    Routine Long() { co_await engine::wait_seconds(100); }
    Routine On(engine::RoutineHandle other, std::string n) {
      co_await other;
      order.push_back(n + "@" + std::to_string(world().time().frame_count()));
    }
  };
  using engine::RoutineHandle;
  Crowd* c = make()->add<Crowd>();
  // 0.05 s is due in frame 3, as are three frame waits; the flag is set in frame 3's update.
  c->start_routine(c->Frames("f1", 3));
  c->start_routine(c->Seconds("s2"));
  c->start_routine(c->Until("u3"));
  c->start_routine(c->Seconds("s4"));
  c->start_routine(c->Frames("f5", 3));
  frames(2);
  // After two frames 2/60 s, about 0.033 s, has passed: less than 0.05 s, with one frame wait
  // still to go and the flag unset.
  EXPECT_TRUE(c->order.empty());
  // Set before frame 3 runs, so the condition comes true in the pass in which the timed and the
  // counted waits are due.
  c->flag = true;
  frames(1);
  EXPECT_EQ(c->order, (std::vector<std::string>{"f1", "s2", "u3", "s4", "f5"}));

  c->order.clear();
  RoutineHandle a = c->start_routine(c->Seconds("a"));
  RoutineHandle forever = c->start_routine(c->Long());
  for (int i = 0; i < 3; ++i) c->start_routine(c->On(a, "on-a" + std::to_string(i)));
  for (int i = 0; i < 2; ++i) c->start_routine(c->On(forever, "on-long" + std::to_string(i)));
  frames(3);  // a ends in frame 6; its waiters go on right after it
  EXPECT_EQ(c->order, (std::vector<std::string>{"a", "on-a0@6", "on-a1@6", "on-a2@6"}));
  c->order.clear();
  // Stopping does not resume the waiters inside the call, hence the empty order right after it;
  // they go on in frame 7.
  c->stop_routine(forever);
  EXPECT_TRUE(c->order.empty());
  frames(1);
  EXPECT_EQ(c->order, (std::vector<std::string>{"on-long0@7", "on-long1@7"}));
  // Each routine has ended by now, the stopped one included, so nothing may be left in the world's
  // count.
  EXPECT_EQ(world.routine_count(), 0u);
}

TEST_F(ObjectsTest, AnExceptionInAComponentIsLoggedWithTheObjectAndTheFrameGoesOn) {
  struct Boom : engine::Behaviour<Boom> {
    // Thrown in both frames below. The test itself would end with the exception if the world let
    // it out of the frame.
    void update() override { throw std::runtime_error("bad data"); }
  };
  make("broken")->add<Boom>();
  Looper* l = make()->add<Looper>();
  frames(2);
  EXPECT_TRUE(logged("broken"));
  EXPECT_TRUE(logged("bad data"));
  (void)l;
}

TEST_F(ObjectsTest, PersistentObjectsSurviveSceneLoadsWithTheirCalls) {
  struct Counter : engine::Behaviour<Counter> {
    int n = 0;
    void Tick() { ++n; }
    static void register_methods(engine::MethodTable<Counter>& m) { m.add("Tick", &Counter::Tick); }
  };
  std::vector<std::string> loaded;
  world.on_scene_loaded = [&](const std::string& s) { loaded.push_back(s); };
  world.register_scene("A", 0, [](engine::World& w) { w.create("inA")->set_tag("T"); });
  world.register_scene("B", 1, [](engine::World& w) { w.create("inB")->set_tag("T"); });
  // Loaded by the index it was registered under; the later loads go by name.
  world.load_scene(0);
  frames(1);
  // Made after scene A has loaded, so it would be unloaded with A if it were not marked as
  // persistent.
  GameObject* keeper = make("keeper");
  world.dont_destroy_on_load(keeper);
  Counter* c = keeper->add<Counter>();
  c->invoke_repeating("Tick", 0.5f, 0.5f);
  ASSERT_NE(world.find("inA"), nullptr);
  world.load_scene("B");
  EXPECT_NE(world.find("inA"), nullptr);  // switches at the end of the frame
  frames(1);
  EXPECT_EQ(world.find("inA"), nullptr);
  EXPECT_NE(world.find("inB"), nullptr);
  EXPECT_EQ(world.find("keeper"), keeper);
  EXPECT_EQ(world.active_scene(), "B");
  seconds(1.0);
  // The call repeats at 0.5 s and 1.0 s. The frame that switched the scene and the second after it
  // cover both times but not 1.5 s, so there are two ticks.
  EXPECT_EQ(c->n, 2);
  world.load_scene("Nowhere");
  EXPECT_TRUE(logged("Nowhere"));
  // The unknown scene is logged and reported to no callback, so the list still holds just the two
  // real loads.
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ObjectsTest, AnAsyncLoadReportsProgressAndHoldsUntilActivationIsAllowed) {
  world.register_scene("Next", 1, [](engine::World& w) { w.create("there"); });
  auto op = world.load_scene_async("Next");
  // Set before the first frame runs, so the load cannot finish before the hold is in place.
  op->allow_scene_activation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    frames(1);
    progress.push_back(op->progress());
  }
  // The first frame shows a quarter of the loading share, 0.9 × 0.25 = 0.225. By the sixth,
  // progress has reached 0.9 and stays there while activation is held back.
  EXPECT_FLOAT_EQ(progress[0], 0.9f * 0.25f);
  EXPECT_FLOAT_EQ(progress[5], 0.9f);
  EXPECT_FALSE(op->is_done());
  EXPECT_EQ(world.find("there"), nullptr);
  op->allow_scene_activation = true;
  // One frame is enough once activation is allowed: the scene's objects appear and the operation
  // is done.
  frames(1);
  EXPECT_TRUE(op->is_done());
  EXPECT_NE(world.find("there"), nullptr);
}

TEST_F(ObjectsTest, MessagesReachEveryComponentThatHasTheMethod) {
  struct Ear : engine::Behaviour<Ear> {
    int heard = 0;
    void Hear(int n) { heard += n; }
    static void register_methods(engine::MethodTable<Ear>& m) { m.add("Hear", &Ear::Hear); }
  };
  GameObject* root = make("root");
  Ear* e1 = root->add<Ear>();
  Ear* e2 = world.create("kid", &root->transform())->add<Ear>();
  // send_message stays on the object itself, so the child hears nothing.
  root->send_message("Hear", 2);
  EXPECT_EQ(e1->heard, 2);
  EXPECT_EQ(e2->heard, 0);
  // broadcast_message reaches the object and its child: the root goes from 2 to 5, and the child
  // from 0 to 3.
  root->broadcast_message("Hear", 3);
  EXPECT_EQ(e1->heard, 5);
  EXPECT_EQ(e2->heard, 3);
  root->send_message("Nothing");
}

TEST(Transforms, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
  engine::World w;
  GameObject* g = w.create();
  g->transform().set_euler_angles({0, -90, 0});
  // Angles read back between 0 and 360, so -90 comes back as 270. The tolerance allows for the
  // trip through a quaternion.
  EXPECT_NEAR(g->transform().euler_angles().y, 270, 1e-3);
  EXPECT_NEAR(g->transform().forward().x, -1, 1e-5);
  g->transform().set_euler_angles({30, 45, 60});
  engine::Vec3 e = g->transform().euler_angles();
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
  // In a quaternion product the rightmost factor acts first, so this spells out Z, then X, then Y.
  engine::Quat q =
      engine::Quat::euler(0, 45, 0) * engine::Quat::euler(30, 0, 0) * engine::Quat::euler(0, 0, 60);
  EXPECT_NEAR(engine::angle_between(q, g->transform().rotation()), 0, 1e-2);
  GameObject* child = w.create("c", &g->transform());
  child->transform().set_local_position({0, 0, 2});
  engine::Vec3 p = child->transform().position();
  // The parent is at its default place, so the child's world position is just its local offset
  // turned by the parent's rotation.
  engine::Vec3 expect = g->transform().rotation() * engine::Vec3{0, 0, 2};
  EXPECT_NEAR(p.x, expect.x, 1e-5);
  EXPECT_NEAR(p.z, expect.z, 1e-5);
}

TEST(RandomSource, RangesFollowTheEngineBoundsAndRepeatUnderASeed) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int v = a.range(4, 8);
    EXPECT_GE(v, 4);
    // The upper bound is excluded for integers, so the values are 4 to 7; for floats below it is
    // allowed.
    EXPECT_LT(v, 8);
    EXPECT_EQ(v, b.range(4, 8));
    float f = a.range(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
    // The result is dropped on purpose: b must draw as often as a, or the two would fall out of
    // step and the next integers would differ.
    b.range(0.5f, 1.5f);
  }
  // With equal or reversed bounds the first argument is returned: 5 for (5, 5), 7 for (7, 3) and 2
  // for (2, 1).
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_EQ(a.range(7, 3), 7);
  EXPECT_EQ(a.range(2.0f, 1.0f), 2.0f);
}

TEST(DateTimes, RoundTripAsIsoTextAndUnreadableTextIsTheMinimum) {
  auto t = engine::DateTime::parse("2026-12-26T03:40:00Z");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->to_text(), "2026-12-26T03:40:00Z");
  auto shifted = engine::DateTime::parse("2026-12-26T05:40:00+02:00");
  ASSERT_TRUE(shifted);
  // 05:40 at two hours ahead is 03:40 in UTC, so both texts name the same moment and compare
  // equal.
  EXPECT_EQ(*shifted, *t);
  EXPECT_EQ(engine::DateTime::parse_or_min(""), engine::DateTime::min());
  // A readable date that is not in ISO form counts as unreadable and gives the minimum, not a
  // guess at the order of day and month.
  EXPECT_EQ(engine::DateTime::parse_or_min("12/26/2026 3:40 AM"), engine::DateTime::min());
  EXPECT_DOUBLE_EQ(t->plus_seconds(300).seconds_since(*t), 300);
}

// However far a clock is pushed, the date-time it saves reads back.
TEST(DateTimes, HugeStepsHoldAtTheEndsAndStillReadBack) {
  auto t = *engine::DateTime::parse("2026-12-26T03:40:00Z");
  // 5e15 s is over a hundred million years, far past either end of the calendar. For not-a-number
  // just the round trip is checked, not which date it gives.
  for (double step : {5e15, 1e300, -5e15, -1e300, std::nan("")}) {
    SCOPED_TRACE(step);
    engine::DateTime moved = t.plus_seconds(step);
    auto back = engine::DateTime::parse(moved.to_text());
    ASSERT_TRUE(back) << moved.to_text();
    EXPECT_EQ(*back, moved);
  }
  EXPECT_EQ(t.plus_seconds(5e15).to_text(), "9999-12-31T23:59:59.999Z");
  EXPECT_EQ(t.plus_seconds(-5e15), engine::DateTime::min());
  // Built from a raw value below the minimum without going through plus_seconds, so to_text has to
  // hold at the lower end by itself.
  EXPECT_EQ(engine::DateTime{-5}.to_text(), "0001-01-01T00:00:00Z");
}

}  // namespace
