// Whole escape levels: building one (the compound, its navigation bake, the
// builder placing the level) in a fresh world, playing one through with the
// autopilot from the start screen to the result screen, and the frame cost
// while the level's guards are at work. The frame case prints, measured in
// the same process since the noise between processes is large, the raw
// library work of the same scene: the level's guards as kinematic capsules
// with 5 m trigger spheres and one sight ray per physics step in a plain
// Bullet world on the level's own floor, plus a Detour crowd of as many
// agents walking on the level's own baked mesh.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "app/autopilot.h"
#include "app/play.h"
#include "core/constants.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

// Levels with few, middling and the most guards.
void Levels(benchmark::internal::Benchmark* b) {
  for (int level : {1, 8, 20}) b->Arg(level);
}

app::PlayOptions level_options(int level, bool autopilot) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = level;
  o.quiet_log = true;
  o.autopilot = autopilot;
  o.levels = 1;
  return o;
}

void BM_LevelBuild(benchmark::State& state) {
  std::ostringstream out, err;
  for (auto _ : state) {
    app::PlayRun run(level_options(static_cast<int>(state.range(0)), false), out, err);
    if (!run.start()) {
      state.SkipWithError("the level did not start");
      return;
    }
    run.step();  // the scene is built at the end of its first frame
    benchmark::DoNotOptimize(run.world().object_count());
  }
}
BENCHMARK(BM_LevelBuild)->Apply(Levels)->Unit(benchmark::kMillisecond);

void BM_LevelPlay(benchmark::State& state) {
  std::ostringstream out, err;
  app::PlayReport r;
  for (auto _ : state) {
    r = app::run_play(level_options(static_cast<int>(state.range(0)), true), out, err);
    out.str("");
  }
  state.counters["frames"] = static_cast<double>(r.frames);
  state.counters["won"] = !r.results.empty() && r.results.front().won;
}
BENCHMARK(BM_LevelPlay)->Apply(Levels)->Unit(benchmark::kMillisecond);

// --- the raw library cost of the same scene ----------------------------------------

struct RawBullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btGhostPairCallback ghost_pairs;
  btBoxShape floor{btVector3(150, 0.25f, 150)};
  btCapsuleShape capsule{0.4f, 1.0f};
  btSphereShape sphere{5.0f};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btRigidBody*> capsules;
  std::vector<btGhostObject*> sensors;

  explicit RawBullet(const std::vector<Vec3>& guards) {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghost_pairs);
    btRigidBody::btRigidBodyConstructionInfo ground(0, nullptr, &floor);
    ground.m_startWorldTransform.setOrigin(btVector3(100, -0.25f, 50));
    objects.push_back(std::make_unique<btRigidBody>(ground));
    world.addRigidBody(static_cast<btRigidBody*>(objects.back().get()));
    for (Vec3 p : guards) {
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &capsule);
      info.m_startWorldTransform.setOrigin(btVector3(p.x, 1, p.z));
      auto b = std::make_unique<btRigidBody>(info);
      b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      b->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(b.get());
      capsules.push_back(b.get());
      objects.push_back(std::move(b));
      auto ghost = std::make_unique<btGhostObject>();
      ghost->setCollisionShape(&sphere);
      ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      ghost->getWorldTransform().setOrigin(btVector3(p.x, 1, p.z));
      world.addCollisionObject(ghost.get(), btBroadphaseProxy::SensorTrigger,
                               btBroadphaseProxy::AllFilter);
      sensors.push_back(ghost.get());
      objects.push_back(std::move(ghost));
    }
  }
  ~RawBullet() {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
      world.removeCollisionObject(it->get());
  }
  void frame(const std::vector<Vec3>& positions, Vec3 hero, double& accum) {
    for (std::size_t i = 0; i < capsules.size() && i < positions.size(); ++i) {
      btTransform t = btTransform::getIdentity();
      t.setOrigin(btVector3(positions[i].x, 1, positions[i].z));
      capsules[i]->setWorldTransform(t);
      sensors[i]->setWorldTransform(t);
    }
    accum += 1.0 / 60.0;
    while (accum >= 0.02) {
      accum -= 0.02;
      world.stepSimulation(0.02f, 0);
      for (auto* c : capsules) {
        btVector3 from = c->getWorldTransform().getOrigin() + btVector3(0, 0.6f, 0);
        btVector3 to(hero.x, 1, hero.z);
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        world.rayTest(from, to, ray);
        benchmark::DoNotOptimize(ray.hasHit());
      }
    }
  }
};

struct RawCrowd {
  dtNavMesh* mesh = nullptr;
  dtCrowd* crowd = nullptr;
  std::vector<Vec3> homes;
  Vec3 hero;
  std::vector<bool> outward;

  RawCrowd(const engine::NavGeometry& geometry, const engine::NavBakeSettings& settings,
           const std::vector<Vec3>& guards, Vec3 hero_at)
      : homes(guards), hero(hero_at), outward(guards.size(), true) {
    engine::NavBakeResult baked = engine::bake_nav_data(geometry, settings);
    if (baked.data.empty() || guards.empty()) return;
    auto* data =
        static_cast<unsigned char*>(dtAlloc(static_cast<int>(baked.data.size()), DT_ALLOC_PERM));
    std::memcpy(data, baked.data.data(), baked.data.size());
    mesh = dtAllocNavMesh();
    mesh->init(data, static_cast<int>(baked.data.size()), DT_TILE_FREE_DATA);
    crowd = dtAllocCrowd();
    crowd->init(static_cast<int>(guards.size()), settings.agent_radius, mesh);
    for (std::size_t i = 0; i < guards.size(); ++i) {
      dtCrowdAgentParams p;
      std::memset(&p, 0, sizeof(p));
      p.radius = 0.4f;
      p.height = 1.8f;
      p.maxAcceleration = 8.0f;
      p.maxSpeed = 1.2f;
      p.collisionQueryRange = p.radius * 12.0f;
      p.pathOptimizationRange = p.radius * 30.0f;
      p.separationWeight = 2.0f;
      p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                      DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
      float pos[3] = {guards[i].x, guards[i].y, guards[i].z};
      crowd->addAgent(pos, &p);
      request(static_cast<int>(i));
    }
  }
  ~RawCrowd() {
    dtFreeCrowd(crowd);
    dtFreeNavMesh(mesh);
  }
  // Each agent walks between its post and the hero, as a chasing guard would.
  void request(int i) {
    const float ext[3] = {2, 4, 2};
    Vec3 t = outward[i] ? hero : homes[i];
    float pos[3] = {t.x, t.y, t.z}, nearest[3];
    dtPolyRef ref = 0;
    crowd->getNavMeshQuery()->findNearestPoly(pos, ext, crowd->getFilter(0), &ref, nearest);
    crowd->requestMoveTarget(i, ref, nearest);
  }
  void frame(std::vector<Vec3>& positions) {
    if (!crowd) return;
    crowd->update(1.0f / 60.0f, nullptr);
    positions.resize(homes.size());
    for (int i = 0; i < static_cast<int>(homes.size()); ++i) {
      const dtCrowdAgent* a = crowd->getAgent(i);
      positions[i] = {a->npos[0], a->npos[1], a->npos[2]};
      Vec3 goal = outward[i] ? hero : homes[i];
      float dx = goal.x - a->npos[0], dz = goal.z - a->npos[2];
      if (dx * dx + dz * dz < 2.0f) {
        outward[i] = !outward[i];
        request(i);
      }
    }
  }
};

template <class F>
double micros_per_frame(int frames, F&& f) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
         frames;
}

// The frame while the level runs: the autopilot presses begin, then lets the
// hero stand, so every frame has the level's guards awake and patrolling.
void BM_LevelFrame(benchmark::State& state) {
  std::ostringstream out, err;
  app::PlayOptions o = level_options(static_cast<int>(state.range(0)), false);
  o.seconds = 3600;
  o.levels = 0;
  app::PlayRun run(o, out, err);
  if (!run.start()) {
    state.SkipWithError("the level did not start");
    return;
  }
  engine::World& world = run.world();
  app::Autopilot pilot(world);
  for (int i = 0; i < 60 * 20 && !world.find("HudItems"); ++i) {
    pilot.tick();
    run.step();
  }
  if (!world.find("HudItems")) {
    state.SkipWithError("the mission did not begin");
    return;
  }
  for (int i = 0; i < 120; ++i) run.step();  // the guards' brains wake a second in
  for (auto _ : state) run.step();

  std::vector<Vec3> guards;
  for (engine::GameObject* g : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    guards.push_back(g->transform().position());
  Vec3 hero;
  if (engine::GameObject* h = world.find_with_tag(Constants::MORLUN_TAG_PLAYER))
    hero = h->transform().position();
  auto& nav = world.service<engine::NavMesh>();
  RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, guards, hero);
  RawBullet bullet(guards);
  std::vector<Vec3> positions = guards;
  double accum = 0;
  const int frames = 600;
  double crowd_us = micros_per_frame(frames, [&] { crowd.frame(positions); });
  double bullet_us = micros_per_frame(frames, [&] { bullet.frame(positions, hero, accum); });
  state.counters["guards"] = static_cast<double>(guards.size());
  state.counters["raw_bullet_us"] = bullet_us;
  state.counters["raw_crowd_us"] = crowd_us;
  state.counters["raw_total_us"] = bullet_us + crowd_us;
}
BENCHMARK(BM_LevelFrame)->Apply(Levels)->Unit(benchmark::kMicrosecond);

}  // namespace
