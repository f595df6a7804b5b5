// Animators stepped per frame: guards whose brains feed "Translate" and fire
// attack triggers, and heroes walking by root motion in a walled room.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace {

// Brain feeds "Translate" and "Attack", which drive the moves between Idle, Walk and Punch;
// nothing here sets "State", the one condition for Dead. Only Walk carries root motion. The event
// names in Punch must match those Brain registers.
const char* kGuard = R"({
  "parameters": [{"name": "Translate", "type": "float"}, {"name": "Attack", "type": "trigger"},
                 {"name": "State", "type": "int"}],
  "any_state": [{"to": "Dead", "conditions": [{"param": "State", "mode": "equals", "value": 2}]}],
  "states": [
    {"name": "Idle", "loop": true, "transitions": [
      {"to": "Walk", "conditions": [{"param": "Translate", "mode": "greater", "value": 0.1}]},
      {"to": "Punch", "conditions": [{"param": "Attack"}]}]},
    {"name": "Walk", "loop": true, "root_motion": {"forward_param": "Translate"}, "transitions": [
      {"to": "Idle", "conditions": [{"param": "Translate", "mode": "less", "value": 0.1}]},
      {"to": "Punch", "conditions": [{"param": "Attack"}]}]},
    {"name": "Punch", "length": 0.6, "events": [{"time": 0.2, "function": "Open"},
      {"time": 0.6, "function": "End"}], "transitions": [{"to": "Idle", "exit_time": 1}]},
    {"name": "Dead", "length": 2}
  ]})";

struct Brain : engine::Behaviour<Brain> {
  engine::Animator* animator = nullptr;
  int frame = 0;
  int hits = 0;
  void update() override {
    ++frame;
    // Integer division flips the value every 30 frames: 0 up to frame 29, 1 from 30 to 59, 0 again
    // from 60. Each flip crosses the controller's threshold of 0.1.
    animator->set_float("Translate", (frame / 30) % 2 ? 1.0f : 0.0f);
    // At frame 90 the trigger comes with Translate at 1, at frame 180 with it at 0, and so on in
    // turn.
    if (frame % 90 == 0) animator->set_trigger("Attack");
  }
  void Open() { ++hits; }
  void End() {}
  static void register_methods(engine::MethodTable<Brain>& m) {
    m.add("Open", &Brain::Open);
    m.add("End", &Brain::End);
  }
};

void BM_AnimatorsFrame(benchmark::State& state) {
  engine::World world;
  std::string error;
  std::shared_ptr<const engine::AnimatorController> controller =
      engine::AnimatorController::parse(kGuard, error);
  const bool root_motion = state.range(1) != 0;
  if (root_motion) {
    // A room 60 m across, so walkers meet its walls.
    for (int side = 0; side < 4; ++side) {
      auto* wall = world.create("Wall");
      // Sides 0 and 2 run along x at z = 30 and -30, sides 1 and 3 along z at x = 30 and -30.
      bool along_x = side % 2 == 0;
      float offset = side < 2 ? 30.0f : -30.0f;
      wall->transform().set_position(along_x ? engine::Vec3{0, 1.5f, offset}
                                             : engine::Vec3{offset, 1.5f, 0});
      wall->add<engine::BoxCollider>()->size =
          along_x ? engine::Vec3{60, 3, 1} : engine::Vec3{1, 3, 60};
    }
  }
  for (int i = 0; i < state.range(0); ++i) {
    auto* g = world.create("Guard");
    // Rows of twenty, 2 m apart: guard 45 stands in column 5 of row 2, at x = -10 and z = -16.
    g->transform().set_position(
        {static_cast<float>(i % 20) * 2 - 20, 0, static_cast<float>(i / 20) * 2 - 20});
    g->transform().set_euler_angles({0, static_cast<float>(i * 37 % 360), 0});
    auto* a = g->add<engine::Animator>();
    a->set_controller(controller);
    a->set_apply_root_motion(root_motion);
    // update() uses the pointer without a check, so it is set before the first step.
    g->add<Brain>()->animator = a;
  }
  // One step ahead of the timed loop keeps first-frame work out of the figures.
  world.step();
  for (auto _ : state) world.step();
}
BENCHMARK(BM_AnimatorsFrame)
    ->Args({50, 0})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
