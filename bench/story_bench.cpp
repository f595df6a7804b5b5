// The gift machine's belt with 10 and 100 gifts: each frame it scrolls its
// texture and moves every gift toward the end of the belt. The time column
// is the whole frame; `belt_us` is the belt's share, measured against the
// same world stepped with the belt standing still, so it should grow in step
// with the gifts and stay far below a guard frame.
//
// Stolen goods whose stage of the goal counter has come tell every guard
// again each frame. With 50 and 200 guards in the guard benchmarks' yard
// (the time column is that whole frame, beside BM_GuardsWithBrains'),
// `alert_us` is the goods' share, measured against the same guards already
// after the hero with no goods about: it walks every brain once a frame, so
// it should grow in step with the guards. `call_us` is the call alone; the
// rest of `alert_us` is the brains answering it anew each frame.
#include <benchmark/benchmark.h>

#include "bench/bench_yard.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "level_content/conver_belt_gift.h"
#include "level_content/guard_alert.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/player_steal_goods.h"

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

void BM_StolenGoodsAlert(benchmark::State& state) {
  const int guards = static_cast<int>(state.range(0));
  const vbench::Yard yard(guards);
  engine::World world;
  vbench::build_guard_scene(world, yard, guards);
  world.step_frames(300);  // brains awake, patrols under way
  // The guards are after the hero either way, so the difference is the
  // goods' own telling.
  guard_alert::alert_every_guard(world);
  world.step_frames(60);
  auto* goods = world.create("StolenGoods")->add<PlayerStealGoods>();
  goods->hintTarget = PlayerLevelEndEscape::HINT_COUNT;
  world.step_frames(2);
  for (auto _ : state) world.step();
  // The chase changes the frame as it goes on, so short stretches with and
  // without the goods take turns.
  double with = 0, without = 0;
  for (int round = 0; round < 10; ++round) {
    goods->set_enabled(false);
    without += vbench::micros_per_frame(30, [&] { world.step(); });
    goods->set_enabled(true);
    with += vbench::micros_per_frame(30, [&] { world.step(); });
  }
  state.counters["alert_us"] = (with - without) / 10;
  // Of that, finding the brains and setting their fields; the rest is the
  // guards answering a call they hear again every frame.
  state.counters["call_us"] =
      vbench::micros_per_frame(300, [&] { guard_alert::alert_every_guard(world); });
  state.counters["guards"] = guards;
}
BENCHMARK(BM_StolenGoodsAlert)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
