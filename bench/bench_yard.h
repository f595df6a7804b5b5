// The yard the guard benchmarks share, and the raw library baseline each of
// them times beside our own frame: guards as kinematic Bullet capsules with
// 5 m trigger spheres and sight rays, plus a Detour crowd walking the same
// baked mesh. Measured in the same process as our figures, since the noise
// between processes is large.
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

// A square yard sized for a number of guards at one density: a 5 m cell per
// guard, each guard walking an 8 m square beat from its own cell's corner (so
// neighbouring beats cross), and a 2 m pillar every 11 m for the paths to go
// round. Guard i's beat is distinct from every other guard's up to the count
// the yard was sized for, so larger counts measure more of the same scene,
// not a crowd.
class Yard {
 public:
  // 225 guards make the 80 m yard the other benchmarks share.
  explicit Yard(int guards = 225);

  float half() const { return half_; }  // half the yard's side
  std::vector<Box> boxes() const;       // the floor first, then the pillars
  // Builds the floor and pillars under a "Level" object and bakes its mesh.
  engine::GameObject* build(engine::World& world) const;
  std::vector<Vec3> beat(int i) const;  // the four corners of guard i's beat
  std::vector<std::vector<Vec3>> beats(int guards) const;
  std::vector<Vec3> beat_starts(int guards) const;  // each beat's first corner
  // Near a corner, away from most beats: where the hero stands.
  Vec3 corner() const { return {half_ - 2, 0, half_ - 2}; }

 private:
  int cells_;  // beat cells per side
  float half_;
};

// The shared 80 m yard.
std::vector<Box> yard_boxes();
engine::GameObject* build_yard(engine::World& world);
std::vector<Vec3> beat(int i);
std::vector<std::vector<Vec3>> beats(int guards);
std::vector<Vec3> beat_starts(int guards);

// A stand-in hero at `at`: tagged as the hero, a frozen body and capsule the
// guards' rays and boxes meet, and his health.
HealthController* add_hero(engine::World& world, Vec3 at);

// The scene the guard benchmarks time: the yard for `guards`, the stand-in
// hero in its corner with his heat meter, and that many guards from the
// guard template on their beats, brains on.
void build_guard_scene(engine::World& world, const Yard& yard, int guards);

// What the raw baseline needs to know about a guard's body and gait.
struct GuardBody {
  float radius = 0.4f;
  float height = 1.8f;
  float speed = 1.2f;
};

// The guards' physics straight on Bullet: static boxes, and per guard a
// kinematic capsule and a 5 m sphere moved every frame, a step every 20 ms.
//  - Fair: as our guards do it. The spheres live in a collision world of
//    their own, so rays never walk them, and each guard whose sphere holds
//    the hero casts one sight ray towards him every half second.
//  - Naive: the spheres sit in the solid world, and every guard casts its
//    ray on every step, wherever the hero is.
class RawBullet {
 public:
  enum class Rays { Fair, Naive };
  RawBullet(const std::vector<Box>& statics, const std::vector<Vec3>& guards, GuardBody body,
            Rays rays = Rays::Fair);
  ~RawBullet();
  RawBullet(const RawBullet&) = delete;
  RawBullet& operator=(const RawBullet&) = delete;

  // Moves the guards to `positions` and the hero to `hero`, then runs the
  // steps a 60 Hz frame owes and the rays that are due.
  void frame(const std::vector<Vec3>& positions, Vec3 hero);
  int rays_cast() const;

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

// Times `frames` frames of the crowd, then of both Bullet baselines fed the
// crowd's positions, and prints raw_crowd_us, raw_bullet_us and raw_total_us
// (the fair one, with the crowd), naive_bullet_us and naive_total_us.
void report_raw(benchmark::State& state, RawCrowd& crowd, const std::vector<Box>& statics,
                const std::vector<Vec3>& starts, GuardBody body, Vec3 hero, int frames);

// report_raw for a level in play: a capsule at each guard of `world`, the
// compound's floor as one box, and a crowd agent per guard walking between
// where he stands and the hero, as a chasing guard would. Also prints the
// guard count as guards.
void report_raw_chase(benchmark::State& state, engine::World& world, int frames);

}  // namespace vbench
