// Traps in the shared yard: beams that blink, swinging balls, flame heads
// and spike tiles in turn, spread over the yard with the stand-in hero in his
// corner. Each case prints the frame with N hazards; N = 0 is the bare yard,
// the baseline the others stand beside. The cost should grow linearly.
// Every hazard's trigger rests on the floor slab, which grows with the yard.
// Whether a box touches the slab is settled by the plain box test unless it
// is doubtful; an allowance for edges near parallel, which grew with the
// slab's size, made contacts with edges in fact parallel doubtful too, so
// ever more of them went to the general test as the yard grew, and 10 to 50
// hazards cost 7 times as much.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_yard.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/dragon_head.h"
#include "level_content/pendulum_oscilation.h"
#include "level_content/spike_tiles.h"

namespace {

using engine::Vec3;

engine::BoxCollider* volume(engine::GameObject& g, Vec3 size) {
  auto* box = g.add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = size;
  return box;
}

void add_hazard(engine::World& world, int i, Vec3 at) {
  engine::GameObject* g = world.create("Hazard");
  g->transform().set_position(at + Vec3{0, 0.5f, 0});
  switch (i % 4) {
    case 0: {
      g->set_tag("LaserFence");
      volume(*g, {3, 1.5f, 0.2f});
      g->add<engine::MeshRenderer>();
      auto* blink = g->add<DoneLaserBlinking>();
      blink->onTime = 2;
      blink->offTime = 1;
      break;
    }
    case 1: {
      auto* ball = g->add<pendulum_oscilation>();
      ball->angle = 40;
      ball->speed = 1.5f;
      ball->damage_cost = 5;
      volume(*g, {1, 1, 1});
      break;
    }
    case 2: {
      volume(*g, {2, 1, 2});
      g->add<engine::ParticleSystem>();
      auto* head = g->add<dragon_head>();
      head->damage_cost = 2;
      head->flame_in_time = 1;
      head->flame_out_time = 1;
      break;
    }
    default: {
      volume(*g, {2, 1, 2});
      auto* spikes = g->add<spike_tiles>();
      spikes->damage_cost = 5;
      spikes->tween_value_down = -0.5f;
      spikes->up_time = 1;
      spikes->down_time = 1;
      break;
    }
  }
}

void BM_Hazards(benchmark::State& state) {
  const int hazards = static_cast<int>(state.range(0));
  engine::World world;
  // Sized for the count, so every case has the same density of hazards.
  vbench::Yard yard(std::max(hazards, 10));
  yard.build(world);
  vbench::add_hero(world, yard.corner());
  const std::vector<Vec3> spots = yard.beat_starts(hazards);
  for (int i = 0; i < hazards; ++i) add_hazard(world, i, spots[i]);
  world.step_frames(30);
  for (auto _ : state) world.step();
  state.counters["hazards"] = hazards;
}
BENCHMARK(BM_Hazards)->Arg(0)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
