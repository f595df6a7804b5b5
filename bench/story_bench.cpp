// The gift machine's belt with 10 and 100 gifts: each frame it scrolls its
// texture and moves every gift toward the end of the belt. The time column
// is the whole frame; `belt_us` is the belt's share, measured against the
// same world stepped with the belt standing still, so it should grow in step
// with the gifts and stay far below a guard frame.
#include <benchmark/benchmark.h>

#include "bench/bench_yard.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "level_content/conver_belt_gift.h"

namespace {

using engine::Vec3;

ConverBeltGift* build_belt(engine::World& world, int gifts) {
  engine::GameObject* o = world.create("GiftBelt");
  auto* belt = o->add<ConverBeltGift>();
  auto* surface = o->add<engine::MeshRenderer>();
  surface->set_shared_material(engine::Material::create("GiftBelt"));
  belt->rend = surface;
  auto spot = [&](const char* name, Vec3 at) {
    engine::GameObject* s = world.create(name);
    s->transform().set_position(at);
    return s;
  };
  belt->rePosition = spot("Start", {0, 0, 0});
  belt->giftTarget = spot("End", {0, 0, 20});
  belt->giftTargetDown = spot("Drop", {0, 0, 19.8f});
  for (int i = 0; i < gifts; ++i)
    belt->defaultGifts.emplace_back(spot("Gift", {0, 0, 19.0f * i / gifts}));
  return belt;
}

void BM_GiftBelt(benchmark::State& state) {
  const int gifts = static_cast<int>(state.range(0));
  engine::World world;
  ConverBeltGift* belt = build_belt(world, gifts);
  world.step_frames(2);
  const double still = vbench::micros_per_frame(300, [&] { world.step(); });
  belt->StartGiftMachine();
  world.step_frames(2);
  for (auto _ : state) world.step();
  state.counters["belt_us"] = vbench::micros_per_frame(300, [&] { world.step(); }) - still;
  state.counters["gifts"] = gifts;
}
BENCHMARK(BM_GiftBelt)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
