/*
 * Lays out a square yard for a number of guards, fills a World with it, a hero and patrolling
 * guards, and runs comparable work straight through Bullet and Detour to give raw costs. Boxes,
 * beats and starting points all come from a Yard, so the raw runs can use the same ground as the
 * World. In report_raw the crowd moves its agents first, and the positions it leaves then drive
 * two Bullet set-ups, one sparing with sight rays and one casting them on every step. Index i
 * stands for the same guard in routes, positions, capsules and sensors.
 */
#include "bench/bench_yard.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "combat/health_controller.h"
#include "content/templates/guard.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemy_petrol.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace vbench {

namespace {
constexpr float kCell = 5.0f;     // one guard's share of the yard, per side
// Longer than kCell, so neighbouring beats overlap: the next guard's beat starts 5 along a side
// that is 8 long.
constexpr float kBeat = 8.0f;     // a beat's side
constexpr float kPillar = 11.0f;  // pillar spacing
}  // namespace

// The grid is the smallest square that holds the guards: 50 guards give 8 cells a side and a half
// width of (8 * 5 + 5) / 2 = 22.5, and no guards still give one cell. half_ is worked out from
// cells_, so the class must declare cells_ first.
Yard::Yard(int guards)
    : cells_(std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(guards)))))),
      half_((static_cast<float>(cells_) * kCell + kCell) * 0.5f) {}

std::vector<Box> Yard::boxes() const {
  std::vector<Box> boxes;
  // The floor must stay first, because build tells it from the pillars by its place in the list.
  // Its top is at y = 0.
  boxes.push_back({{0, -0.25f, 0}, {half_, 0.25f, half_}});
  // With half_ at 22.5 the width of 45 gives round(45 / 11) - 1 = 3 pillars a side, at -11, 0 and
  // 11; the smallest yard still gets one.
  const int pillars = std::max(1, static_cast<int>(std::lround(2 * half_ / kPillar)) - 1);
  const float first = -0.5f * kPillar * static_cast<float>(pillars - 1);
  for (int x = 0; x < pillars; ++x)
    for (int z = 0; z < pillars; ++z)
      boxes.push_back({{first + x * kPillar, 1.5f, first + z * kPillar}, {1.0f, 1.5f, 1.0f}});
  return boxes;
}

engine::GameObject* Yard::build(engine::World& world) const {
  engine::GameObject* level = world.create("Level");
  level->add<engine::NavMeshSource>();
  bool floor = true;
  for (const Box& b : boxes()) {
    engine::GameObject* g = world.create(floor ? "Floor" : "Pillar", &level->transform());
    g->transform().set_position(b.centre);
    g->add<engine::BoxCollider>()->size = b.half * 2.0f;
    if (!floor) g->add<engine::NavMeshSource>(false);
    floor = false;
  }
  world.service<engine::NavMesh>().bake(world);
  return level;
}

// The four corners of a square, in walking order. Cells fill row by row and wrap round past the
// last: with 8 cells a side, guard 9 starts at x = z = -13.5 and guard 64 shares guard 0's beat.
std::vector<Vec3> Yard::beat(int i) const {
  const float origin = -half_ + (kCell - 1);
  float cx = origin + static_cast<float>(i % cells_) * kCell;
  float cz = origin + static_cast<float>((i / cells_) % cells_) * kCell;
  return {{cx, 0, cz}, {cx + kBeat, 0, cz}, {cx + kBeat, 0, cz + kBeat}, {cx, 0, cz + kBeat}};
}

std::vector<std::vector<Vec3>> Yard::beats(int guards) const {
  std::vector<std::vector<Vec3>> all;
  for (int i = 0; i < guards; ++i) all.push_back(beat(i));
  return all;
}

std::vector<Vec3> Yard::beat_starts(int guards) const {
  std::vector<Vec3> starts;
  for (int i = 0; i < guards; ++i) starts.push_back(beat(i)[0]);
  return starts;
}

// These free functions each use a default Yard, so their boxes, beats and starts fit one another
// but may not fit a yard built for another number of guards.
std::vector<Box> yard_boxes() {
  return Yard().boxes();
}
engine::GameObject* build_yard(engine::World& world) {
  return Yard().build(world);
}
std::vector<Vec3> beat(int i) {
  return Yard().beat(i);
}
std::vector<std::vector<Vec3>> beats(int guards) {
  return Yard().beats(guards);
}
std::vector<Vec3> beat_starts(int guards) {
  return Yard().beat_starts(guards);
}

HealthController* add_hero(engine::World& world, Vec3 at) {
  engine::GameObject* hero = world.create("player_character");
  hero->set_tag(Constants::MORLUN_TAG_PLAYER);
  hero->transform().set_position(at);
  auto* body = hero->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->constraints = 126;
  hero->add<engine::CapsuleCollider>()->center = {0, 0.9f, 0};
  auto* health = hero->add<HealthController>();
  health->characterType = HealthController::ObjectType::PLAYER;
  return health;
}

void build_guard_scene(engine::World& world, const Yard& yard, int guards) {
  Constants::reset_for_tests();
  // Set after the reset, so that the reset cannot overwrite it.
  Constants::isGameOver = true;
  yard.build(world);

  HealthController* hero = vbench::add_hero(world, yard.corner());
  content::attach_heat_meter(world, hero->game_object());

  engine::GameObject* tmpl = content::build_guard_template(world);
  for (int i = 0; i < guards; ++i) {
    auto pts = yard.beat(i);
    engine::GameObject* g = world.instantiate(*tmpl, pts[0], engine::Quat::identity());
    auto* patrol = g->get<EnemyPetrol>();
    for (Vec3 p : pts) {
      engine::GameObject* mark = world.create("PatrolPoint");
      mark->transform().set_position(p);
      patrol->points.emplace_back(mark);
    }
    g->transform().find("Cool Down Sensor")->game_object().get<CoolDownEnemyScript>()->ENEMY_ID =
        i + 1;
    // Switched on last, once the guard has its patrol points and an ID of its own, counted from 1.
    g->get<AIController>()->set_enabled(true);
  }
}

// --- Bullet ----------------------------------------------------------------------------

namespace {
constexpr double kStep = 0.02;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kSightTick = 0.5;  // as a guard's sight pass
}  // namespace

struct RawBullet::Impl {
  Rays rays = Rays::Fair;
  // The order of these members matters: the dispatcher, broadphase and solver are handed to the
  // world by address, so they are declared before it and outlive it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // The fair baseline's spheres and the hero's stand-in, apart from the rays.
  btCollisionDispatcher sensor_dispatcher{&config};
  btDbvtBroadphase sensor_broadphase;
  btCollisionWorld sensor_world{&sensor_dispatcher, &sensor_broadphase, &config};
  // One callback serves both broadphases. It fills the ghosts' overlap lists, which frame reads
  // through getNumOverlappingObjects.
  btGhostPairCallback ghost_pairs;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btRigidBody*> capsules;
  std::vector<btGhostObject*> sensors;
  std::unique_ptr<btCollisionObject> hero;  // fair only
  double accum = 0, sight_clock = 0;
  int rays_cast = 0;

  // The spheres must be updated in, and removed from, the world they were added to; frame and the
  // destructor both ask here which one that is.
  btCollisionWorld& sensors_in() { return rays == Rays::Fair ? sensor_world : world; }

  ~Impl() {
    // Objects leave their worlds before the shapes and the worlds themselves go.
    if (hero) sensor_world.removeCollisionObject(hero.get());
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      btCollisionObject* o = it->get();
      (o->getInternalType() == btCollisionObject::CO_GHOST_OBJECT ? sensors_in() : world)
          .removeCollisionObject(o);
    }
  }

  void ray(const btCollisionObject& guard, Vec3 to_hero) {
    btVector3 from = guard.getWorldTransform().getOrigin() + btVector3(0, 0.6f, 0);
    btVector3 to(to_hero.x, 1, to_hero.z);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    world.rayTest(from, to, cb);
    benchmark::DoNotOptimize(cb.hasHit());
    ++rays_cast;
  }
};

RawBullet::RawBullet(const std::vector<Box>& statics, const std::vector<Vec3>& guards,
                     GuardBody body, Rays rays)
    : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.rays = rays;
  m.broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&m.ghost_pairs);
  m.sensor_broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&m.ghost_pairs);
  // Moved objects have their boxes updated by hand.
  m.world.setForceUpdateAllAabbs(false);
  m.sensor_world.setForceUpdateAllAabbs(false);
  for (const Box& b : statics) {
    m.shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.half.x, b.half.y, b.half.z)));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, m.shapes.back().get());
    info.m_startWorldTransform.setOrigin(btVector3(b.centre.x, b.centre.y, b.centre.z));
    auto rb = std::make_unique<btRigidBody>(info);
    m.world.addRigidBody(rb.get());
    m.objects.push_back(std::move(rb));
  }
  // btCapsuleShape takes the distance between the centres of its two round ends, not the full
  // height: a radius of 0.5 gives a capsule 2 high, which stands on the floor with its centre at y
  // = 1.
  m.shapes.push_back(std::make_unique<btCapsuleShape>(body.radius, 1.0f));
  btCollisionShape* capsule = m.shapes.back().get();
  m.shapes.push_back(std::make_unique<btSphereShape>(5.0f));
  btCollisionShape* sphere = m.shapes.back().get();
  for (Vec3 p : guards) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, capsule);
    info.m_startWorldTransform.setOrigin(btVector3(p.x, 1, p.z));
    auto rb = std::make_unique<btRigidBody>(info);
    // With no mass and the kinematic flag, the body goes where frame puts it and forces do not
    // move it; the activation state below keeps it from falling asleep.
    rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb->setActivationState(DISABLE_DEACTIVATION);
    m.world.addRigidBody(rb.get());
    m.capsules.push_back(rb.get());
    m.objects.push_back(std::move(rb));
    auto ghost = std::make_unique<btGhostObject>();
    ghost->setCollisionShape(sphere);
    ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ghost->getWorldTransform().setOrigin(btVector3(p.x, 1, p.z));
    if (rays == Rays::Fair) {
      // A sphere looks for the hero only.
      m.sensor_world.addCollisionObject(ghost.get(), btBroadphaseProxy::SensorTrigger,
                                        btBroadphaseProxy::CharacterFilter);
    } else {
      m.world.addCollisionObject(ghost.get(), btBroadphaseProxy::SensorTrigger,
                                 btBroadphaseProxy::AllFilter);
    }
    m.sensors.push_back(ghost.get());
    m.objects.push_back(std::move(ghost));
  }
  if (rays == Rays::Fair) {
    m.hero = std::make_unique<btCollisionObject>();
    m.hero->setCollisionShape(capsule);
    // Bullet pairs two objects only if each one's mask takes the other's group, so this mirrors
    // the filters given to the spheres.
    m.sensor_world.addCollisionObject(m.hero.get(), btBroadphaseProxy::CharacterFilter,
                                      btBroadphaseProxy::SensorTrigger);
  }
}

RawBullet::~RawBullet() = default;

int RawBullet::rays_cast() const {
  return impl_->rays_cast;
}

void RawBullet::frame(const std::vector<Vec3>& positions, Vec3 hero) {
  Impl& m = *impl_;
  btCollisionWorld& sensors = m.sensors_in();
  for (std::size_t i = 0; i < m.capsules.size() && i < positions.size(); ++i) {
    btTransform t = btTransform::getIdentity();
    t.setOrigin(btVector3(positions[i].x, 1, positions[i].z));
    m.capsules[i]->setWorldTransform(t);
    m.world.updateSingleAabb(m.capsules[i]);
    m.sensors[i]->setWorldTransform(t);
    sensors.updateSingleAabb(m.sensors[i]);
  }
  if (m.hero) {
    m.hero->getWorldTransform().setOrigin(btVector3(hero.x, 1, hero.z));
    m.sensor_world.updateSingleAabb(m.hero.get());
  }
  m.accum += kFrame;
  m.sight_clock += kFrame;
  // A frame is shorter than a step, so some frames run none: about five steps fall in six frames.
  // The time left over stays in accum for the next call.
  while (m.accum >= kStep) {
    m.accum -= kStep;
    // With 0 substeps Bullet takes the given time as one single step instead of dividing it
    // itself.
    m.world.stepSimulation(static_cast<btScalar>(kStep), 0);
    if (m.rays == Rays::Naive)
      for (auto* c : m.capsules) m.ray(*c, hero);
  }
  if (m.rays == Rays::Fair) {
    // Nothing steps sensor_world, so its pairs have to be brought up to date here, before the
    // overlap counts are read.
    m.sensor_world.computeOverlappingPairs();
    if (m.sight_clock >= kSightTick) {
      m.sight_clock -= kSightTick;
      // The overlap is one of bounding boxes, so a ray goes out for each guard whose sphere's box
      // touches the hero's, even if the sphere itself does not. At 60 frames a second this pass
      // comes about every 30 frames.
      for (std::size_t i = 0; i < m.capsules.size(); ++i)
        if (m.sensors[i]->getNumOverlappingObjects() > 0) m.ray(*m.capsules[i], hero);
    }
  }
}

// --- Detour ----------------------------------------------------------------------------

struct RawCrowd::Impl {
  dtNavMesh* mesh = nullptr;
  dtCrowd* crowd = nullptr;
  std::vector<std::vector<Vec3>> routes;
  std::vector<int> next;  // the route point after the one being walked to
  float arrive_sq = 0;

  ~Impl() {
    // The crowd's query works on the mesh, so the crowd goes first. Both calls accept null, which
    // is what an empty bake leaves.
    dtFreeCrowd(crowd);
    dtFreeNavMesh(mesh);
  }
  // Sends agent i to the point at next[i], then moves next on. On a route of four, next starts at
  // 1: the agent walks to point 1 while next becomes 2, and goal steps back to (2 + 4 - 1) % 4 =
  // 1.
  void request(int i) {
    const float ext[3] = {2, 4, 2};
    Vec3 t = routes[i][next[i]];
    float pos[3] = {t.x, t.y, t.z}, nearest[3];
    dtPolyRef ref = 0;
    crowd->getNavMeshQuery()->findNearestPoly(pos, ext, crowd->getFilter(0), &ref, nearest);
    crowd->requestMoveTarget(i, ref, nearest);
    next[i] = (next[i] + 1) % static_cast<int>(routes[i].size());
  }
  Vec3 goal(int i) const {
    int n = static_cast<int>(routes[i].size());
    return routes[i][(next[i] + n - 1) % n];
  }
};

RawCrowd::RawCrowd(const engine::NavGeometry& geometry, const engine::NavBakeSettings& settings,
                   std::vector<std::vector<Vec3>> routes, GuardBody body, float arrive_sq)
    : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.routes = std::move(routes);
  m.arrive_sq = arrive_sq;
  engine::NavBakeResult baked = engine::bake_nav_data(geometry, settings);
  // An empty bake or an empty list of routes leaves crowd null, and frame then leaves the caller's
  // positions as they are.
  if (baked.data.empty() || m.routes.empty()) return;
  // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it with dtFree, so it must come
  // from dtAlloc and cannot be the bake's own vector.
  auto* data =
      static_cast<unsigned char*>(dtAlloc(static_cast<int>(baked.data.size()), DT_ALLOC_PERM));
  std::memcpy(data, baked.data.data(), baked.data.size());
  m.mesh = dtAllocNavMesh();
  m.mesh->init(data, static_cast<int>(baked.data.size()), DT_TILE_FREE_DATA);
  m.crowd = dtAllocCrowd();
  m.crowd->init(static_cast<int>(m.routes.size()), settings.agent_radius, m.mesh);
  for (std::size_t i = 0; i < m.routes.size(); ++i) {
    // The modulo keeps a one-point route at index 0; a route must hold at least one point.
    m.next.push_back(1 % static_cast<int>(m.routes[i].size()));
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = body.radius;
    p.height = body.height;
    p.maxAcceleration = 8.0f;
    p.maxSpeed = body.speed;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    Vec3 start = m.routes[i][0];
    float pos[3] = {start.x, start.y, start.z};
    // An empty crowd gives out its slots in order, so agent i walks routes[i], as request and
    // frame assume.
    m.request(m.crowd->addAgent(pos, &p));
  }
}

RawCrowd::~RawCrowd() = default;

void RawCrowd::frame(std::vector<Vec3>& positions) {
  Impl& m = *impl_;
  if (!m.crowd) return;
  m.crowd->update(1.0f / 60.0f, nullptr);
  positions.resize(m.routes.size());
  for (int i = 0; i < static_cast<int>(m.routes.size()); ++i) {
    const dtCrowdAgent* a = m.crowd->getAgent(i);
    positions[i] = {a->npos[0], a->npos[1], a->npos[2]};
    Vec3 goal = m.goal(i);
    float dx = goal.x - a->npos[0], dz = goal.z - a->npos[2];
    if (dx * dx + dz * dz < m.arrive_sq) m.request(i);
  }
}

struct RawPathQuery::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(256);
  std::vector<float> straight = std::vector<float>(3 * 64);

  ~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

RawPathQuery::RawPathQuery(const engine::NavGeometry& geometry,
                           const engine::NavBakeSettings& settings)
    : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  engine::NavBakeResult baked = engine::bake_nav_data(geometry, settings);
  if (baked.data.empty()) return;
  auto* data =
      static_cast<unsigned char*>(dtAlloc(static_cast<int>(baked.data.size()), DT_ALLOC_PERM));
  std::memcpy(data, baked.data.data(), baked.data.size());
  m.mesh = dtAllocNavMesh();
  m.mesh->init(data, static_cast<int>(baked.data.size()), DT_TILE_FREE_DATA);
  m.query = dtAllocNavMeshQuery();
  m.query->init(m.mesh, 2048);
}

RawPathQuery::~RawPathQuery() = default;

// Finds the polygons between the mesh points nearest to the two ends, then pulls the way through
// them tight into corners. The count takes in both ends, so a clear straight walk gives 2; 0 means
// no mesh, no polygon near an end, or no path.
int RawPathQuery::corners(Vec3 from, Vec3 to) {
  Impl& m = *impl_;
  if (!m.query) return 0;
  const float ext[3] = {2, 4, 2};
  float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z}, na[3], nb[3];
  dtPolyRef ra = 0, rb = 0;
  m.query->findNearestPoly(a, ext, &m.filter, &ra, na);
  m.query->findNearestPoly(b, ext, &m.filter, &rb, nb);
  if (!ra || !rb) return 0;
  int count = 0;
  m.query->findPath(ra, rb, na, nb, &m.filter, m.polys.data(), &count,
                    static_cast<int>(m.polys.size()));
  if (count == 0) return 0;
  int corners = 0;
  m.query->findStraightPath(na, nb, m.polys.data(), count, m.straight.data(), nullptr, nullptr,
                            &corners, static_cast<int>(m.straight.size() / 3));
  return corners;
}

// One crowd frame runs untimed to get the agents going. The crowd is then timed on its own, and
// the positions of its last frame stay fixed through both Bullet runs, so the two are compared on
// the same layout. The totals are sums of separate timings.
void report_raw(benchmark::State& state, RawCrowd& crowd, const std::vector<Box>& statics,
                const std::vector<Vec3>& starts, GuardBody body, Vec3 hero, int frames) {
  std::vector<Vec3> positions = starts;
  crowd.frame(positions);
  if (positions.empty()) positions = starts;
  double crowd_us = micros_per_frame(frames, [&] { crowd.frame(positions); });
  RawBullet fair(statics, starts, body, RawBullet::Rays::Fair);
  RawBullet naive(statics, starts, body, RawBullet::Rays::Naive);
  double fair_us = micros_per_frame(frames, [&] { fair.frame(positions, hero); });
  // Its rays on every step make the naive one steady within a second.
  double naive_us = micros_per_frame(std::min(frames, 60), [&] { naive.frame(positions, hero); });
  state.counters["raw_crowd_us"] = crowd_us;
  state.counters["raw_bullet_us"] = fair_us;
  state.counters["raw_total_us"] = fair_us + crowd_us;
  state.counters["raw_rays_per_frame"] = static_cast<double>(fair.rays_cast()) / frames;
  state.counters["naive_bullet_us"] = naive_us;
  state.counters["naive_total_us"] = naive_us + crowd_us;
}

void report_raw_chase(benchmark::State& state, engine::World& world, int frames) {
  std::vector<Vec3> guards;
  for (engine::GameObject* g : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    guards.push_back(g->transform().position());
  Vec3 hero;
  if (engine::GameObject* h = world.find_with_tag(Constants::MORLUN_TAG_PLAYER))
    hero = h->transform().position();
  auto& nav = world.service<engine::NavMesh>();
  std::vector<std::vector<Vec3>> routes;
  // Each route leads from where the guard stands now to where the hero stands now; later moves of
  // the hero are not followed.
  for (Vec3 g : guards) routes.push_back({g, hero});
  // The last argument is a squared distance: 2.0 means arriving within about 1.41 m.
  RawCrowd crowd(engine::NavMesh::collect(world), nav.settings, std::move(routes), GuardBody{},
                 2.0f);
  state.counters["guards"] = static_cast<double>(guards.size());
  // The level's floor, as one wide box.
  report_raw(state, crowd, {{{100, -0.25f, 50}, {150, 0.25f, 150}}}, guards, GuardBody{}, hero,
             frames);
}

}  // namespace vbench
