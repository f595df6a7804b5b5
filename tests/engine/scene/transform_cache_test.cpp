// World poses and change counts against a plain walk to the root, through a
// long seeded run of the edits a game makes to object trees: local moves,
// turns and scales, world-space sets, reparenting with and without keeping
// the world pose, objects made under others and destroyed with their
// children. A transform keeps its world pose between changes; the walk is what
// it must agree with after every edit, bit for bit, and the change count must
// move exactly for the edited object and everything under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

Vec3 walked_point(const Transform& t, Vec3 p) {
  p = t.local_rotation() * engine::scale(p, t.local_scale()) + t.local_position();
  return t.parent() ? walked_point(*t.parent(), p) : p;
}

Vec3 walked_position(const Transform& t) {
  return t.parent() ? walked_point(*t.parent(), t.local_position()) : t.local_position();
}

Quat walked_rotation(const Transform& t) {
  return t.parent() ? walked_rotation(*t.parent()) * t.local_rotation() : t.local_rotation();
}

template <class T>
bool same_bits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class TransformCacheTest : public vtest::SceneTest {
 protected:
  std::vector<Ref<GameObject>> live() const {
    std::vector<Ref<GameObject>> out;
    for (const Ref<GameObject>& r : objects)
      if (r && !r->is_destroying()) out.push_back(r);
    return out;
  }

  // Every live object's world pose read twice (the second read comes from
  // what the first kept) against the walk.
  void expect_walk_agrees(int step) const {
    for (const Ref<GameObject>& r : live()) {
      const Transform& t = r->transform();
      for (int read = 0; read < 2; ++read) {
        ASSERT_TRUE(same_bits(t.position(), walked_position(t)))
            << "step " << step << ", " << r->name() << ", read " << read;
        ASSERT_TRUE(same_bits(t.rotation(), walked_rotation(t)))
            << "step " << step << ", " << r->name() << ", read " << read;
      }
      const Vec3 probe{0.3f, -1.7f, 2.9f};
      ASSERT_TRUE(same_bits(t.transform_point(probe), walked_point(t, probe)))
          << "step " << step << ", " << r->name();
    }
  }

  std::map<const GameObject*, std::uint64_t> versions() const {
    std::map<const GameObject*, std::uint64_t> out;
    for (const Ref<GameObject>& r : live()) out[r.get()] = r->transform().version();
    return out;
  }

  std::vector<Ref<GameObject>> objects;
};

TEST_F(TransformCacheTest, WorldPosesAndChangeCountsFollowEveryEditOfTheTree) {
  engine::Random rng(20260101);
  auto pick = [&](const std::vector<Ref<GameObject>>& from) {
    return from[static_cast<std::size_t>(rng.range(0, static_cast<int>(from.size())))].get();
  };
  auto any_vec = [&] {
    return Vec3{rng.range(-5.f, 5.f), rng.range(-5.f, 5.f), rng.range(-5.f, 5.f)};
  };
  auto any_turn = [&] {
    return Quat::euler(rng.range(0.f, 360.f), rng.range(0.f, 360.f), rng.range(0.f, 360.f));
  };
  for (int i = 0; i < 6; ++i) objects.push_back(Ref<GameObject>(make("root" + std::to_string(i))));

  for (int step = 0; step < 3000; ++step) {
    std::vector<Ref<GameObject>> now_live = live();
    if (now_live.size() < 4) {
      objects.push_back(Ref<GameObject>(make("refill" + std::to_string(step))));
      continue;
    }
    // A few edits before anything reads a pose, as in a game frame: later
    // edits then land on trees an earlier one left to be worked out again.
    const auto before = versions();
    std::vector<GameObject*> edited;  // each moves its own count and its subtree's
    bool destroyed = false;
    const int edits = rng.range(1, 4);
    for (int e = 0; e < edits && !destroyed; ++e) {
      now_live = live();
      GameObject* g = pick(now_live);
      Transform& t = g->transform();
      const int op = rng.range(0, 11);
      edited.push_back(g);
      switch (op) {
        case 0:
          t.set_local_position(any_vec());
          break;
        case 1:
          t.set_local_rotation(any_turn());
          break;
        case 2:
          t.set_local_scale({rng.range(0.2f, 3.f), rng.range(0.2f, 3.f), rng.range(0.2f, 3.f)});
          break;
        case 3:
          t.set_position(any_vec());
          break;
        case 4:
          t.set_rotation(any_turn());
          break;
        case 5:
          t.translate(any_vec(), rng.range(0, 2) ? engine::Space::Self : engine::Space::World);
          break;
        case 6:
        case 7: {
          GameObject* p = pick(now_live);
          if (rng.range(0, 5) == 0 && t.parent()) {
            t.set_parent(nullptr, op == 6);
          } else if (&p->transform() != &t && !p->transform().is_child_of(t) &&
                     &p->transform() != t.parent()) {
            t.set_parent(&p->transform(), op == 6);
          } else {
            edited.pop_back();
          }
          break;
        }
        case 8: {
          GameObject* child = world.create("child" + std::to_string(step), &t);
          child->transform().set_local_position(any_vec());
          objects.push_back(Ref<GameObject>(child));
          edited.pop_back();  // only the new object changed
          break;
        }
        case 9:
          // Destroyed at the end of the frame with its children; the frame
          // below runs the removal.
          world.destroy(g);
          destroyed = true;
          break;
        default:
          t.look_at(any_vec());
          break;
      }
    }
    if (rng.range(0, 4) == 0 || destroyed) frames(1);
    expect_walk_agrees(step);
    if (::testing::Test::HasFatalFailure()) return;

    if (destroyed) continue;  // the gone tree is no longer read
    for (const auto& [obj, was] : before) {
      const Transform& o = obj->transform();
      const bool under_edit = std::any_of(edited.begin(), edited.end(), [&](GameObject* g) {
        return o.is_child_of(g->transform());
      });
      EXPECT_EQ(o.version() != was, under_edit) << "step " << step << ", " << obj->name();
    }
  }
}

TEST_F(TransformCacheTest, AChildReadsItsParentsMoveAtOnceAndAMoveBelowLeavesTheParent) {
  GameObject* a = make("a");
  GameObject* b = world.create("b", &a->transform());
  GameObject* c = world.create("c", &b->transform());
  c->transform().set_local_position({1, 0, 0});
  const Vec3 first = c->transform().position();
  const std::uint64_t a_version = a->transform().version();
  const std::uint64_t c_version = c->transform().version();

  a->transform().set_local_rotation(Quat::euler(0, 90, 0));
  EXPECT_NE(c->transform().position(), first);
  EXPECT_TRUE(same_bits(c->transform().position(), walked_position(c->transform())));
  EXPECT_NE(c->transform().version(), c_version);

  const std::uint64_t a_after = a->transform().version();
  EXPECT_NE(a_after, a_version);
  c->transform().set_local_position({0, 2, 0});
  EXPECT_EQ(a->transform().version(), a_after);
  EXPECT_TRUE(same_bits(c->transform().position(), walked_position(c->transform())));
}

}  // namespace
