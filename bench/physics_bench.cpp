// N characters walking circles among walls, each with a capsule and a 5 m
// trigger sphere on a child, and one sight ray per character every 30 frames.
// The time column is our whole frame (physics at 50 Hz under 60 Hz frames);
// raw_bullet_us is the same scene stepped the naive way in plain Bullet (one
// world, ghost objects for the spheres, the same rays), measured in the same
// process since the noise between processes is large.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace {

// Compares two builds of one deterministic scene. The engine build and the plain Bullet build both
// take their positions from walk, wall_count and wall_at, so a change there alters both alike,
// while sizes, offsets and ray lengths are written out twice and must be kept in step by hand. The
// benchmark warms up and times the engine world first, then builds, warms up and times the Bullet
// one, whose cost is reported as a counter and stays out of the time column.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
constexpr int kRayEvery = 30;

// Where character i stands at time t: circles of 3 m around points 8 m apart.
engine::Vec3 walk(int i, float t) {
  float cx = static_cast<float>(i % 16) * 8.0f, cz = static_cast<float>(i / 16) * 8.0f;
  float a = t * 0.8f + static_cast<float>(i);
  return {cx + 3.0f * std::cos(a), 0, cz + 3.0f * std::sin(a)};
}

// One wall for every two characters, but at least four: n = 10 gives 5, n = 200 gives 100.
int wall_count(int n) {
  return std::max(4, n / 2);
}
// The 4 m offset centres walls between the circles, out of the capsules' reach but within the 5 m
// spheres'. A height of 1.5 is half the wall's 3 m, so it stands on y = 0.
engine::Vec3 wall_at(int k) {
  return {static_cast<float>(k % 16) * 8.0f + 4.0f, 1.5f, static_cast<float>(k / 16) * 8.0f + 4.0f};
}

struct Walker : engine::Behaviour<Walker> {
  int index = 0;
  void fixed_update() override {
    transform().set_position(walk(index, static_cast<float>(world().time().time())));
  }
};

struct Sight : engine::Behaviour<Sight> {
  int index = 0;
  int seen = 0;
  void update() override {
    // Adding the index staggers the rays: with 200 walkers, 6 or 7 fire in a frame instead of all
    // 200 in every thirtieth.
    if ((world().time().frame_count() + index) % kRayEvery != 0) return;
    engine::RaycastHit hit;
    engine::Vec3 eye = transform().position() + engine::Vec3(0, 1.2f, 0);
    if (world().service<engine::PhysicsWorld>().raycast(eye, transform().forward(), 20, hit))
      ++seen;
  }
};

// Gives the trigger contacts a receiver, so the frame includes delivering the stay callbacks;
// RawScene counts overlaps in its place.
struct Heat : engine::Behaviour<Heat> {
  int stays = 0;
  void on_trigger_stay(engine::Collider&) override { ++stays; }
};

void build_engine_scene(engine::World& w, int n) {
  for (int k = 0; k < wall_count(n); ++k) {
    engine::GameObject* g = w.create("Wall");
    g->transform().set_position(wall_at(k));
    // Full extents here; RawScene's box shape takes the halves, 2, 1.5 and 0.15.
    g->add<engine::BoxCollider>()->size = {4, 3, 0.3f};
  }
  for (int i = 0; i < n; ++i) {
    engine::GameObject* g = w.create("Guard");
    g->transform().set_position(walk(i, 0));
    auto* c = g->add<engine::CapsuleCollider>();
    c->radius = 0.4f;
    c->height = 1.8f;
    c->center = {0, 0.9f, 0};
    g->add<Walker>()->index = i;
    g->add<Sight>()->index = i;
    // The sphere hangs on a child, so it follows Walker's moves without code of its own.
    engine::GameObject* s = w.create("Sensor", &g->transform());
    s->transform().set_local_position({0, 1, 0});
    auto* sc = s->add<engine::SphereCollider>();
    sc->radius = 5;
    sc->is_trigger = true;
    s->add<Heat>();
  }
}

// The naive frame in plain Bullet: every capsule and sphere moved each step,
// ghost objects for the triggers, their overlaps walked.
struct RawScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Keeps pointers to the four members above, so it must be declared after them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btGhostPairCallback ghost_callback;
  btBoxShape wall_shape{btVector3(2, 1.5f, 0.15f)};
  // Bullet's capsule height leaves out the round ends: 1.0 + 2 * 0.4 = 1.8 m, the engine capsule's
  // whole height.
  btCapsuleShape capsule_shape{0.4f, 1.0f};
  btSphereShape sphere_shape{5};
  std::vector<std::unique_ptr<btCollisionObject>> walls, capsules;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts;
  double time = 0, accum = 0;
  std::uint64_t frame = 0;
  long overlaps = 0;

  explicit RawScene(int n) {
    // Without this callback the ghosts are never told of their pairs and their overlap counts stay
    // at zero.
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghost_callback);
    for (int k = 0; k < wall_count(n); ++k) {
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(&wall_shape);
      engine::Vec3 p = wall_at(k);
      o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      // The mask leaves out other static objects, so walls are never paired with each other.
      world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      walls.push_back(std::move(o));
    }
    for (int i = 0; i < n; ++i) {
      auto c = std::make_unique<btCollisionObject>();
      c->setCollisionShape(&capsule_shape);
      c->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      c->setActivationState(DISABLE_DEACTIVATION);
      world.addCollisionObject(c.get(), btBroadphaseProxy::KinematicFilter,
                               btBroadphaseProxy::AllFilter);
      capsules.push_back(std::move(c));
      auto g = std::make_unique<btPairCachingGhostObject>();
      g->setCollisionShape(&sphere_shape);
      g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addCollisionObject(g.get(), btBroadphaseProxy::SensorTrigger,
                               btBroadphaseProxy::AllFilter);
      ghosts.push_back(std::move(g));
    }
  }
  // The world holds bare pointers to these objects, and the vectors are destroyed before it, so
  // everything must be taken out first.
  ~RawScene() {
    for (auto& o : ghosts) world.removeCollisionObject(o.get());
    for (auto& o : capsules) world.removeCollisionObject(o.get());
    for (auto& o : walls) world.removeCollisionObject(o.get());
  }

  void frame_step() {
    ++frame;
    time += kFrame;
    accum += kFrame;
    // A frame adds 16.7 ms against a 20 ms step, so the first frame takes no step and five steps
    // fall in every six frames. The 1e-9 absorbs rounding when the sum lands on a step.
    while (accum + 1e-9 >= kStep) {
      accum -= kStep;
      for (std::size_t i = 0; i < capsules.size(); ++i) {
        engine::Vec3 p = walk(static_cast<int>(i), static_cast<float>(time));
        // Bullet places shapes by their centres, hence the lifts of 0.9 and 1 m, which match the
        // engine's collider centre and sensor child.
        capsules[i]->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + 0.9f, p.z)));
        ghosts[i]->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + 1, p.z)));
      }
      // Zero substeps makes Bullet advance once by exactly kStep; the loop already does the
      // accumulating.
      world.stepSimulation(kStep, 0, kStep);
      // Counts broadphase box overlaps, the sphere's own capsule included.
      for (auto& g : ghosts) overlaps += g->getNumOverlappingObjects();
    }
    for (std::size_t i = 0; i < capsules.size(); ++i) {
      if ((frame + i) % kRayEvery != 0) continue;
      engine::Vec3 p = walk(static_cast<int>(i), static_cast<float>(time));
      btVector3 from(p.x, p.y + 1.2f, p.z), to = from + btVector3(0, 0, 20);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      world.rayTest(from, to, cb);
      benchmark::DoNotOptimize(cb.hasHit());
    }
  }
};

// Returns mean microseconds per frame over 300 frames, after 60 untimed ones that let pairs and
// caches settle.
double raw_us_per_frame(int n) {
  RawScene raw(n);
  for (int i = 0; i < 60; ++i) raw.frame_step();
  constexpr int kFrames = 300;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) raw.frame_step();
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(raw.overlaps);
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / kFrames;
}

void BM_PhysicsFrame(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  engine::World w;
  build_engine_scene(w, n);
  w.step_frames(60);
  for (auto _ : state) w.step();
  state.counters["raw_bullet_us"] = raw_us_per_frame(n);
  // Two colliders per character plus the walls: n = 50 builds 50 + 50 + 25 = 125.
  state.counters["colliders"] =
      static_cast<double>(w.service<engine::PhysicsWorld>().collider_count());
}
BENCHMARK(BM_PhysicsFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
