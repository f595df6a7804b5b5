// Frames of the water and fog effects beside the bench yard alone: a water
// plane of 1k, 10k and 100k vertices that waves every physics step while the
// camera is near, and particle fog of 100 and 1,000 particles fading round the
// camera every frame. Both walk every vertex or particle, so the cost over the
// bare yard should grow linearly with the count.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_yard.h"
#include "combat/fog.h"
#include "combat/water_wave.h"
#include "core/constants.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

engine::GameObject* build_base(engine::World& world) {
  Constants::reset_for_tests();
  vbench::build_yard(world);
  engine::GameObject* cam = world.create("Camera");
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();
  cam->transform().set_position({0, 3, -5});
  return cam;
}

// One iteration is one frame.
void step(benchmark::State& state, engine::World& world) {
  world.step_frames(30);  // settle
  for (auto _ : state) world.step_frames(1);
}

void BM_BenchYardAlone(benchmark::State& state) {
  engine::World world;
  build_base(world);
  step(state, world);
}
BENCHMARK(BM_BenchYardAlone)->Unit(benchmark::kMicrosecond);

// A square plane of about `vertices` vertices.
void BM_WaterWave(benchmark::State& state) {
  const int vertices = static_cast<int>(state.range(0));
  const int cells = static_cast<int>(std::lround(std::sqrt(static_cast<double>(vertices)))) - 1;
  engine::World world;
  build_base(world);
  engine::GameObject* water = world.create("Water");
  water->add<engine::MeshFilter>()->set_mesh(engine::Mesh::make_plane(30, cells));
  water->add<WaterWave>();
  step(state, world);
  state.counters["vertices"] = static_cast<double>((cells + 1) * (cells + 1));
}
BENCHMARK(BM_WaterWave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_Fog(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  engine::GameObject* cam = build_base(world);
  engine::GameObject* cloud = world.create("Fog");
  auto* system = cloud->add<engine::ParticleSystem>();
  system->play_on_awake = false;
  system->emission.enabled = false;
  system->max_particles = count;
  std::vector<engine::Particle> particles(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    engine::Particle& p = particles[static_cast<std::size_t>(i)];
    // Round the camera at 0.5 to 9.5 m, so every count has the same share inside the fade.
    const float a = 2.4f * static_cast<float>(i), r = 0.5f + static_cast<float>(i % 10);
    p.position = cam->transform().position() + Vec3(std::cos(a) * r, 0, std::sin(a) * r);
    p.color = {0.8f, 0.8f, 0.8f, 1};
    p.start_lifetime = p.remaining_lifetime = 1e9f;
  }
  system->set_particles(std::move(particles));
  auto* fog = cloud->add<Fog>();
  fog->relativeCamera = cam;
  step(state, world);
}
BENCHMARK(BM_Fog)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
