// Guards with their real brains, patrols and sensors, and the hero's heat
// meter, in an 80 m yard: N guards from the guard template walk four-point
// beats while the hero stands among them. Each case prints our whole frame
// (the time column) and, measured in the same process since the noise
// between processes is large, the raw library work of the same scene: a
// naive Bullet step (every guard's capsule and 5 m sphere moved, a ray per
// guard per step) plus a Detour crowd update.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "combat/health_controller.h"
#include "content/templates/guard.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemy_petrol.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

constexpr float kHalf = 40.0f;
constexpr int kPillars = 6;

std::vector<Vec3> beat(int i) {
  float cx = -36.0f + static_cast<float>(i % 15) * 5.0f;
  float cz = -36.0f + static_cast<float>((i / 15) % 15) * 5.0f;
  return {{cx, 0, cz}, {cx + 8, 0, cz}, {cx + 8, 0, cz + 8}, {cx, 0, cz + 8}};
}

std::vector<std::pair<Vec3, Vec3>> level_boxes() {  // centre, half extents
  std::vector<std::pair<Vec3, Vec3>> boxes;
  boxes.push_back({{0, -0.25f, 0}, {kHalf, 0.25f, kHalf}});
  for (int x = 0; x < kPillars; ++x)
    for (int z = 0; z < kPillars; ++z)
      boxes.push_back({{-27.5f + x * 11.0f, 1.5f, -27.5f + z * 11.0f}, {1.0f, 1.5f, 1.0f}});
  return boxes;
}

void build_scene(engine::World& world, int guards) {
  Constants::reset_for_tests();
  Constants::isGameOver = true;
  engine::GameObject* level = world.create("Level");
  level->add<engine::NavMeshSource>();
  bool floor = true;
  for (auto [c, h] : level_boxes()) {
    engine::GameObject* g = world.create(floor ? "Floor" : "Pillar", &level->transform());
    g->transform().set_position(c);
    g->add<engine::BoxCollider>()->size = h * 2.0f;
    if (!floor) g->add<engine::NavMeshSource>(false);
    floor = false;
  }
  world.service<engine::NavMesh>().bake(world);

  // The hero stands in a corner of the yard, away from most beats.
  engine::GameObject* hero = world.create("player_character");
  hero->set_tag(Constants::MORLUN_TAG_PLAYER);
  hero->transform().set_position({38, 0, 38});
  auto* body = hero->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->constraints = 126;
  auto* capsule = hero->add<engine::CapsuleCollider>();
  capsule->center = {0, 0.9f, 0};
  hero->add<HealthController>()->characterType = HealthController::ObjectType::PLAYER;
  content::attach_heat_meter(world, *hero);

  engine::GameObject* tmpl = content::build_guard_template(world);
  for (int i = 0; i < guards; ++i) {
    auto pts = beat(i);
    engine::GameObject* g = world.instantiate(*tmpl, pts[0], engine::Quat::identity());
    auto* patrol = g->get<EnemyPetrol>();
    for (Vec3 p : pts) {
      engine::GameObject* mark = world.create("PatrolPoint");
      mark->transform().set_position(p);
      patrol->points.emplace_back(mark);
    }
    g->transform().find("Cool Down Sensor")->game_object().get<CoolDownEnemyScript>()->ENEMY_ID =
        i + 1;
    g->get<AIController>()->set_enabled(true);
  }
}

struct RawBullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btGhostPairCallback ghost_pairs;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btRigidBody*> capsules;
  std::vector<btGhostObject*> sensors;

  explicit RawBullet(int guards) {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghost_pairs);
    for (auto [c, h] : level_boxes()) {
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z)));
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes.back().get());
      info.m_startWorldTransform.setOrigin(btVector3(c.x, c.y, c.z));
      auto b = std::make_unique<btRigidBody>(info);
      world.addRigidBody(b.get());
      objects.push_back(std::move(b));
    }
    shapes.push_back(std::make_unique<btCapsuleShape>(0.4f, 1.0f));
    btCollisionShape* capsule = shapes.back().get();
    shapes.push_back(std::make_unique<btSphereShape>(5.0f));
    btCollisionShape* sphere = shapes.back().get();
    for (int i = 0; i < guards; ++i) {
      Vec3 p = beat(i)[0];
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, capsule);
      info.m_startWorldTransform.setOrigin(btVector3(p.x, 1, p.z));
      auto b = std::make_unique<btRigidBody>(info);
      b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      b->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(b.get());
      capsules.push_back(b.get());
      objects.push_back(std::move(b));
      auto ghost = std::make_unique<btGhostObject>();
      ghost->setCollisionShape(sphere);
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
  void frame(const std::vector<Vec3>& positions, double& accum) {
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
        btVector3 to(38, 1, 38);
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
  std::vector<std::vector<Vec3>> beats;
  std::vector<int> next;

  RawCrowd(const engine::NavGeometry& geometry, const engine::NavBakeSettings& settings,
           int guards) {
    engine::NavBakeResult baked = engine::bake_nav_data(geometry, settings);
    if (baked.data.empty()) return;
    auto* data =
        static_cast<unsigned char*>(dtAlloc(static_cast<int>(baked.data.size()), DT_ALLOC_PERM));
    std::memcpy(data, baked.data.data(), baked.data.size());
    mesh = dtAllocNavMesh();
    mesh->init(data, static_cast<int>(baked.data.size()), DT_TILE_FREE_DATA);
    crowd = dtAllocCrowd();
    crowd->init(guards, settings.agent_radius, mesh);
    for (int i = 0; i < guards; ++i) {
      beats.push_back(beat(i));
      next.push_back(1);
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
      float pos[3] = {beats[i][0].x, 0, beats[i][0].z};
      request(crowd->addAgent(pos, &p));
    }
  }
  ~RawCrowd() {
    dtFreeCrowd(crowd);
    dtFreeNavMesh(mesh);
  }
  void request(int i) {
    const float ext[3] = {2, 4, 2};
    Vec3 t = beats[i][next[i]];
    float pos[3] = {t.x, t.y, t.z}, nearest[3];
    dtPolyRef ref = 0;
    crowd->getNavMeshQuery()->findNearestPoly(pos, ext, crowd->getFilter(0), &ref, nearest);
    crowd->requestMoveTarget(i, ref, nearest);
    next[i] = (next[i] + 1) % 4;
  }
  void frame(std::vector<Vec3>& positions) {
    if (!crowd) return;
    crowd->update(1.0f / 60.0f, nullptr);
    positions.resize(beats.size());
    for (int i = 0; i < static_cast<int>(beats.size()); ++i) {
      const dtCrowdAgent* a = crowd->getAgent(i);
      positions[i] = {a->npos[0], a->npos[1], a->npos[2]};
      Vec3 goal = beats[i][(next[i] + 3) % 4];
      float dx = goal.x - a->npos[0], dz = goal.z - a->npos[2];
      if (dx * dx + dz * dz < 0.25f) request(i);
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

void BM_GuardsWithBrains(benchmark::State& state) {
  const int guards = static_cast<int>(state.range(0));
  engine::World world;
  build_scene(world, guards);
  auto& nav = world.service<engine::NavMesh>();
  if (!nav.has_mesh()) {
    state.SkipWithError("the level did not bake");
    return;
  }
  world.step_frames(300);  // brains awake, patrols under way
  for (auto _ : state) world.step();

  RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, guards);
  RawBullet bullet(guards);
  std::vector<Vec3> positions;
  double accum = 0;
  crowd.frame(positions);
  const int frames = 300;
  double crowd_us = micros_per_frame(frames, [&] { crowd.frame(positions); });
  double bullet_us = micros_per_frame(frames, [&] { bullet.frame(positions, accum); });
  state.counters["raw_bullet_us"] = bullet_us;
  state.counters["raw_crowd_us"] = crowd_us;
  state.counters["raw_total_us"] = bullet_us + crowd_us;
}
BENCHMARK(BM_GuardsWithBrains)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
