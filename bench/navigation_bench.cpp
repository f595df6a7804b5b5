// Guards walking their beats: N agents, each patrolling four points over the
// mesh, with a capsule, a 5 m sensor sphere and a sight ray every 0.5 s, as
// the game's guards have. Each case prints our whole frame (the time column),
// the navigation pass alone (nav_us), and beside them the raw library work of
// the same scene measured in the same process, since the noise between
// processes is large: Bullet stepped with the same bodies and rays, fairly
// and naively (see RawBullet), and a Detour crowd update.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_yard.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

const Vec3 kHero{1, 0, 1};

// As the agents built below: 0.5 m capsules, 2 m tall, walking at 2 m/s.
constexpr vbench::GuardBody kWalker{0.5f, 2.0f, 2.0f};

struct Patrol : engine::Behaviour<Patrol> {
  std::vector<Vec3> points;
  int next = 0;
  float sight_timer = 0;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> hero;
  int seen = 0;

  void update() override {
    if (agent->remaining_distance() < 0.5f) {
      agent->set_destination(points[next]);
      next = (next + 1) % static_cast<int>(points.size());
    }
    sight_timer -= world().time().delta_time();
    if (sight_timer <= 0) {
      sight_timer += 0.5f;
      Vec3 eye = transform().position() + Vec3(0, 1.6f, 0);
      Vec3 to = hero->transform().position() + Vec3(0, 1, 0) - eye;
      engine::RaycastHit hit;
      if (world().service<engine::PhysicsWorld>().raycast(eye, to.normalized(), 30.0f, hit)) ++seen;
    }
  }
};

void build_scene(engine::World& world, int guards) {
  vbench::build_yard(world);
  engine::GameObject* hero = world.create("Hero");
  hero->transform().set_position(kHero);
  for (int i = 0; i < guards; ++i) {
    engine::GameObject* g = world.create("Guard");
    auto pts = vbench::beat(i);
    g->transform().set_position(pts[0]);
    auto* body = g->add<engine::Rigidbody>();
    body->is_kinematic = true;
    auto* capsule = g->add<engine::CapsuleCollider>();
    capsule->center = {0, 1, 0};
    g->add<engine::SphereCollider>()->is_trigger = true;
    g->get<engine::SphereCollider>()->radius = 5.0f;
    auto* agent = g->add<engine::NavMeshAgent>();
    agent->speed = 2.0f;
    auto* p = g->add<Patrol>();
    p->points = pts;
    p->agent = agent;
    p->hero = hero;
    p->sight_timer = 0.5f * static_cast<float>(i % 30) / 30.0f;  // rays spread over frames
  }
}

void BM_GuardsOnPatrol(benchmark::State& state) {
  const int guards = static_cast<int>(state.range(0));
  engine::World world;
  build_scene(world, guards);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the level did not bake");
    return;
  }
  world.step_frames(120);  // past the first paths and contacts
  for (auto _ : state) world.step();

  // Our agents' share of that frame: the navigation pass alone.
  double nav_us = vbench::micros_per_frame(300, [&] { nav.after_update(world); });

  // The same scene through the raw libraries, timed here in the same process.
  vbench::RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, vbench::beats(guards),
                         kWalker, 0.25f);
  state.counters["nav_us"] = nav_us;
  vbench::report_raw(state, crowd, vbench::yard_boxes(), vbench::beat_starts(guards), kWalker,
                     kHero, 300);
}
BENCHMARK(BM_GuardsOnPatrol)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
