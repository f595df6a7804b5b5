// The yard the guard benchmarks share, and the raw library baseline each of
// them times beside our own frame: guards as kinematic Bullet capsules with
// 5 m trigger spheres and one sight ray per physics step, plus a Detour crowd
// walking the same baked mesh. Measured in the same process as our figures,
// since the noise between processes is large.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_bake.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class HealthController;

namespace vbench {

using engine::Vec3;

struct Box {
  Vec3 centre;
  Vec3 half;  // half extents
};

// An 80 m square floor with a 6 x 6 grid of pillars the paths go round.
std::vector<Box> yard_boxes();

// Builds the yard's floor and pillars under a "Level" object and bakes its mesh.
engine::GameObject* build_yard(engine::World& world);

// A stand-in hero at `at`: tagged as the hero, a frozen body and capsule the
// guards' rays and boxes meet, and his health.
HealthController* add_hero(engine::World& world, Vec3 at);

// The four corners of guard i's beat, spread over the yard.
std::vector<Vec3> beat(int i);
std::vector<std::vector<Vec3>> beats(int guards);
std::vector<Vec3> beat_starts(int guards);  // each beat's first corner

// What the raw baseline needs to know about a guard's body and gait.
struct GuardBody {
  float radius = 0.4f;
  float height = 1.8f;
  float speed = 1.2f;
};

// A naive Bullet world: static boxes, and per guard a kinematic capsule and a
// 5 m ghost sphere moved every frame, with one ray per guard per 50 Hz step.
class RawBullet {
 public:
  RawBullet(const std::vector<Box>& statics, const std::vector<Vec3>& guards, GuardBody body);
  ~RawBullet();
  RawBullet(const RawBullet&) = delete;
  RawBullet& operator=(const RawBullet&) = delete;

  // Moves the guards to `positions`, then runs the steps a 60 Hz frame owes,
  // casting each guard's ray towards the hero.
  void frame(const std::vector<Vec3>& positions, Vec3 hero, double& accum);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A Detour crowd on a fresh bake of `geometry`: agent i starts at routes[i][0]
// and walks its route round and round, turning once within sqrt(arrive_sq)
// of the point it is making for.
class RawCrowd {
 public:
  RawCrowd(const engine::NavGeometry& geometry, const engine::NavBakeSettings& settings,
           std::vector<std::vector<Vec3>> routes, GuardBody body, float arrive_sq);
  ~RawCrowd();
  RawCrowd(const RawCrowd&) = delete;
  RawCrowd& operator=(const RawCrowd&) = delete;

  // One 60 Hz crowd update; writes every agent's position. Does nothing if
  // the bake came out empty.
  void frame(std::vector<Vec3>& positions);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

template <class F>
double micros_per_frame(int frames, F&& f) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
         frames;
}

// Times `frames` frames of the crowd, then of Bullet fed the crowd's
// positions, and prints raw_crowd_us, raw_bullet_us and raw_total_us.
// Detour path queries on a fresh bake of `geometry`, as the navigation
// server answers one: the nearest polygons of both ends, the polygon path and
// its corners.
class RawPathQuery {
 public:
  RawPathQuery(const engine::NavGeometry& geometry, const engine::NavBakeSettings& settings);
  ~RawPathQuery();
  RawPathQuery(const RawPathQuery&) = delete;
  RawPathQuery& operator=(const RawPathQuery&) = delete;

  // The number of corners of the path; 0 when there is none or no bake.
  int corners(Vec3 from, Vec3 to);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

void report_raw(benchmark::State& state, RawCrowd& crowd, RawBullet& bullet,
                std::vector<Vec3>& positions, Vec3 hero, int frames);

}  // namespace vbench
